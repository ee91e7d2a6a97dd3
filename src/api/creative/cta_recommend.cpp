/*
 * Builds the GET query for call-to-action recommendations and sends it. Only the advertiser id is
 * required, and every other member is handed to the query builder as optional text or lists.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<core::Query> BuildCTARecommendQuery(const CTARecommendRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  // new_version is added only when set, so an unset value and false differ in the query.
  if (req.NewVersion) q.boolean("new_version", *req.NewVersion);
  q.text("asset_type", req.AssetType)
      .text("content_type", req.ContentType)
      .text("objective_type", req.ObjectiveType)
      .text("promotion_type", req.PromotionType)
      .text("language", req.Language)
      .text("app_id", req.AppID)
      .list("placements", req.Placements)
      .list("region_codes", req.RegionCodes)
      .text("optimization_goal", req.OptimizationGoal)
      .list("ad_texts", req.AdTexts)
      .text("landing_page_url", req.LandingPageURL);
  return q.take();
}

Result<core::Answer<CTARecommendResponse>> GetCTARecommend(const core::Client& c, const CTARecommendRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCTARecommendQuery(req));
  return core::decodeAnswer<CTARecommendResponse>(c.Get("/creative/cta/recommend/", query));
}

}  // namespace qz::api::creative
