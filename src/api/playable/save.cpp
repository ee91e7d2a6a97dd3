/*
 * Checks advertiser_id, playable_id and playable_name in that order, so only the first missing one
 * is reported, then posts the request as JSON to /playable/save/.
 */
#include "api/playable/playable.hpp"

namespace qz::api::playable {

Status SaveRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (playable_id.empty()) return fail("playable_id is required");
  if (playable_name.empty()) return fail("playable_name is required");
  return {};
}

Result<core::Answer<SaveResponse>> Save(const core::Client& c, const SaveRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<SaveResponse>(c.Post("/playable/save/", json::marshal(req)));
}

}  // namespace qz::api::playable
