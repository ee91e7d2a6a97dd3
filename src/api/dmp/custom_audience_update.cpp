/*
 * Validates a custom-audience update and posts it as JSON. Only the advertiser and audience ids
 * are required; the other body fields are marked kOmitEmpty.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Status CustomAudienceUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (custom_audience_id.empty()) return fail("custom_audience_id is required");
  return {};
}

Result<core::Answer<CustomAudienceUpdateResponse>> UpdateCustomAudience(const core::Client& c,
                                                                        const CustomAudienceUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAudienceUpdateResponse>(
      c.Post("/dmp/custom_audience/update/", json::tryMarshal(req)), core::DataPolicy::IgnoreFailure);
}

}  // namespace qz::api::dmp
