/*
 * Validates and posts a request that shares custom audiences with other advertisers. The answer
 * has no fields and is decoded with IgnoreFailure.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Status CustomAudienceShareRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (custom_audience_ids.empty()) return fail("custom_audience_ids is required (non-empty)");
  // Both lists must hold at least one id. Each check returns at once, so only the first problem is
  // reported.
  if (shared_advertiser_ids.empty()) return fail("shared_advertiser_ids is required (non-empty)");
  return {};
}

Result<core::Answer<CustomAudienceShareResponse>> ShareCustomAudience(const core::Client& c,
                                                                      const CustomAudienceShareRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAudienceShareResponse>(c.Post("/dmp/custom_audience/share/", json::tryMarshal(req)),
                                                         core::DataPolicy::IgnoreFailure);
}

}  // namespace qz::api::dmp
