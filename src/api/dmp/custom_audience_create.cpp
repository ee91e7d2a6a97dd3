/*
 * Validates a create request for a customer-file audience and posts it as JSON. Its answer is
 * decoded without IgnoreFailure because the new custom_audience_id is read from it.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Status CustomAudienceCreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (custom_audience_name.empty()) return fail("custom_audience_name is required");
  // Each check returns at once, so only the first missing field is reported.
  if (file_paths.empty()) return fail("file_paths is required (non-empty)");
  if (calculate_type.empty()) return fail("calculate_type is required");
  return {};
}

Result<core::Answer<CustomAudienceCreateResponse>> CreateCustomAudience(const core::Client& c,
                                                                        const CustomAudienceCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAudienceCreateResponse>(c.Post("/dmp/custom_audience/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::dmp
