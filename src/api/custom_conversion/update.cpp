/*
 * Updates a custom conversion's name or description. Validate requires the advertiser and
 * conversion IDs, and Update posts the request as JSON and decodes the answer with
 * DataPolicy::WhenPresent into the field-less UpdateResponse.
 */
#include "api/custom_conversion/custom_conversion.hpp"

namespace qz::api::custom_conversion {

Status UpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (custom_conversion_id.empty()) return fail("custom_conversion_id is required");
  return {};
}

Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateResponse>(c.Post("/custom_conversion/update/", json::tryMarshal(req)),
                                            core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::custom_conversion
