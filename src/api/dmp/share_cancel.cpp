/*
 * Validates and posts a cancellation of a custom audience's sharing, decoding the field-less
 * answer with IgnoreFailure.
 */
#include "api/dmp/dmp.hpp"

namespace qz::api::dmp {

Status CustomAudienceShareCancelRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (custom_audience_id.empty()) return fail("custom_audience_id is required");
  // shared_advertiser_id is not checked, and when empty it is left out of the body.
  return {};
}

Result<core::Answer<CustomAudienceShareCancelResponse>> CancelCustomAudienceShare(
    const core::Client& c, const CustomAudienceShareCancelRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAudienceShareCancelResponse>(
      c.Post("/dmp/custom_audience/share/cancel/", json::tryMarshal(req)), core::DataPolicy::IgnoreFailure);
}

}  // namespace qz::api::dmp
