/*
 * Validates and posts a request that deletes one or more of an advertiser's custom audiences. The
 * answer has no fields and is decoded with IgnoreFailure.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Status CustomAudienceDeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // request_id is optional and not checked, but at least one audience id is required.
  if (custom_audience_ids.empty()) return fail("custom_audience_ids is required (non-empty)");
  return {};
}

Result<core::Answer<CustomAudienceDeleteResponse>> DeleteCustomAudience(const core::Client& c,
                                                                        const CustomAudienceDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAudienceDeleteResponse>(c.Post("/dmp/custom_audience/delete/", json::tryMarshal(req)),
                                                          core::DataPolicy::IgnoreFailure);
}

}  // namespace qz::api::dmp
