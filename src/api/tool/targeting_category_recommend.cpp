/*
 * Validates a category recommendation request and POSTs it as a JSON body to
 * /tool/targeting_category/recommend/. The request struct carries its own Validate, which runs
 * before json::marshal, so an invalid request is never serialized or sent.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Status TargetingCategoryRecommendRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (region_codes.empty()) return fail(R"(region_codes is required (e.g. ["US"]))");
  for (size_t i = 0; i < region_codes.size(); ++i)
    if (region_codes[i].empty()) return fail(gofmt::sprintf("region_codes[%d] is empty", static_cast<int64_t>(i)));
  return {};
}

Result<core::Answer<TargetingCategoryRecommendResponse>> RecommendTargetingCategory(
    const core::Client& c, const TargetingCategoryRecommendRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<TargetingCategoryRecommendResponse>(
      c.Post("/tool/targeting_category/recommend/", json::marshal(req)));
}

}  // namespace qz::api::tool
