/*
 * Checks that an unbind request names both an advertiser and an item, then marshals it to JSON,
 * posts it and decodes the answer under the ObjectOrNull data policy.
 */
#include "api/qz_video/qz_video.hpp"

namespace qz::api::qz_video {

Status UnbindRequest::Validate() const {
  // The checks run in order, so a request missing both ids reports only advertiser_id.
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (item_id.empty()) return fail("item_id is required");
  return {};
}

Result<core::Answer<UnbindResponse>> Unbind(const core::Client& c, const UnbindRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UnbindResponse>(c.Post("/qz_video/unbind/", json::marshal(req)),
                                            core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::qz_video
