/*
 * Checks a request that applies a custom audience to ad groups or disconnects it, then posts the
 * request struct as JSON.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Status CustomAudienceApplyRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (custom_audience_id.empty()) return fail("custom_audience_id is required");
  if (adgroup_ids.empty()) return fail("adgroup_ids is required (non-empty)");
  // Only emptiness is checked, so any non-empty action_mode passes here.
  if (action_mode.empty()) return fail("action_mode is required (Apply or Disconnect)");
  return {};
}

Result<core::Answer<CustomAudienceApplyResponse>> ApplyCustomAudience(const core::Client& c,
                                                                      const CustomAudienceApplyRequest& req) {
  QZ_TRY(req.Validate());
  // The answer type has no fields, so decoding uses IgnoreFailure, as the other field-less writes
  // do.
  return core::decodeAnswer<CustomAudienceApplyResponse>(c.Post("/dmp/custom_audience/apply/", json::tryMarshal(req)),
                                                         core::DataPolicy::IgnoreFailure);
}

}  // namespace qz::api::dmp
