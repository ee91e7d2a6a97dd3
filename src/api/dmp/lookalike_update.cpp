/*
 * Validates and posts a lookalike update for one or more of an advertiser's audiences. The answer
 * has no fields and is decoded with IgnoreFailure.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Status LookalikeUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (custom_audience_ids.empty()) return fail("custom_audience_ids is required (non-empty)");
  return {};
}

Result<core::Answer<LookalikeUpdateResponse>> UpdateLookalike(const core::Client& c, const LookalikeUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<LookalikeUpdateResponse>(
      c.Post("/dmp/custom_audience/lookalike/update/", json::tryMarshal(req)), core::DataPolicy::IgnoreFailure);
}

}  // namespace qz::api::dmp
