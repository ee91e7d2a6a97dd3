/*
 * Builds the query for a GET to /tool/region/ and decodes the answer into RegionResponse.
 * Advertiser, placements and objective type are required. The nine remaining fields are passed on
 * with no value check here.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Query> BuildRegionQuery(const RegionRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.Placements.empty()) return fail("placements is required");
  if (req.ObjectiveType.empty()) return fail("objective_type is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("objective_type", req.ObjectiveType).list("placements", req.Placements);
  // None of these is compared with an allowed set here. For example, BrandSafetyType THIRD_PARTY
  // with an empty partner passes, unlike in TargetingSearchRequest::Validate.
  q.text("level_range", req.LevelRange)
      .text("language", req.Language)
      .text("shopping_ads_type", req.ShoppingAdsType)
      .text("promotion_type", req.PromotionType)
      .text("promotion_target_type", req.PromotionTargetType)
      .text("operating_system", req.OperatingSystem)
      .text("brand_safety_type", req.BrandSafetyType)
      .text("brand_safety_partner", req.BrandSafetyPartner)
      .text("rf_campaign_type", req.RfCampaignType);
  return q.take();
}

Result<core::Answer<RegionResponse>> GetRegion(const core::Client& c, const RegionRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildRegionQuery(req));
  return core::decodeAnswer<RegionResponse>(c.Get("/tool/region/", query));
}

}  // namespace qz::api::tool
