/*
 * Creates or deletes an audience segment. Validate requires only advertiser_id, so action and the
 * name or delete id are not checked before posting.
 */
#include "api/segment/segment.hpp"

namespace qz::api::segment {

Status AudienceRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<AudienceResponse>> Audience(const core::Client& c, const AudienceRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AudienceResponse>(c.Post("/segment/audience/", json::tryMarshal(req)));
}

}  // namespace qz::api::segment
