/*
 * Validates and sends a content exclusion lookup in one function. The advertiser id and objective
 * type are required, and the brand safety type is checked only when given. The query goes as a GET
 * to /tool/content_exclusion/get/ with no separate build step.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Result<core::Answer<ContentExclusionResponse>> GetContentExclusion(const core::Client& c,
                                                                   const ContentExclusionRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.ObjectiveType.empty()) return fail("objective_type is required (REACH / VIDEO_VIEWS / ENGAGEMENT)");
  if (!oneOf(contentExclusionObjectives, req.ObjectiveType))
    return fail(gofmt::sprintf("objective_type %q invalid; want REACH / VIDEO_VIEWS / ENGAGEMENT", req.ObjectiveType));
  if (!req.BrandSafetyType.empty() && !oneOf(contentExclusionBrandSafety, req.BrandSafetyType))
    return fail(gofmt::sprintf(
        "brand_safety_type %q invalid; want NO_BRAND_SAFETY / EXPANDED_INVENTORY / STANDARD_INVENTORY / "
        "LIMITED_INVENTORY",
        req.BrandSafetyType));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("objective_type", req.ObjectiveType);
  q.text("brand_safety_type", req.BrandSafetyType);
  // The builder's query() feeds the request directly; there is no Build function to test on its
  // own.
  return core::decodeAnswer<ContentExclusionResponse>(c.Get("/tool/content_exclusion/get/", q.query()));
}

}  // namespace qz::api::tool
