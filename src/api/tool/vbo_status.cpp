/*
 * Validates a VBO status request, turns it into query parameters and issues the GET that fetches
 * the status. BuildVBOStatusQuery does all the checking and encoding and returns either a query or
 * the first error it finds. GetVBOStatus only sends what it gets back, so no request reaches the
 * client when a check fails.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

// Checks run in a fixed order and the first failure wins, so an empty advertiser_id is reported
// even if every other field is also wrong.
Result<core::Query> BuildVBOStatusQuery(const VBOStatusRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.ObjectiveType.empty())
    return fail("objective_type is required (APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES)");
  if (!oneOf(vboObjectives, req.ObjectiveType))
    return fail(gofmt::sprintf("objective_type %q invalid; want APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES",
                               req.ObjectiveType));
  if (req.PromotionType.empty()) return fail("promotion_type is required");
  if (req.Placements.empty()) return fail("placements is required (at least 1)");
  // APP_PROMOTION makes app_promotion_type mandatory, but a non-empty app_promotion_type is still
  // checked against its allowed set under any objective.
  if (req.ObjectiveType == "APP_PROMOTION" && req.AppPromotionType.empty())
    return fail("app_promotion_type is required when objective_type=APP_PROMOTION");
  if (!req.AppPromotionType.empty() && !oneOf(vboAppPromotionTypes, req.AppPromotionType))
    return fail(gofmt::sprintf("app_promotion_type %q invalid; want APP_INSTALL / APP_RETARGETING / ZUPAS",
                               req.AppPromotionType));
  if (!req.CampaignType.empty() && !oneOf(vboCampaignTypes, req.CampaignType))
    return fail(
        gofmt::sprintf("campaign_type %q invalid; want REGULAR_CAMPAIGN or IOS14_CAMPAIGN", req.CampaignType));
  if (!req.BidAlignType.empty() && !oneOf(vboBidAlignTypes, req.BidAlignType))
    return fail(gofmt::sprintf("bid_align_type %q invalid; want SAN or SKAN", req.BidAlignType));
  if (!req.CampaignAutomationType.empty() && !oneOf(vboCampaignAutomationTypes, req.CampaignAutomationType))
    return fail(gofmt::sprintf("campaign_automation_type %q invalid; want MANUAL / AUVANA / UPGRADED_AUVANA",
                               req.CampaignAutomationType));
  // The dependency runs one way: optimization_event may be given without pixel_id, but pixel_id
  // without optimization_event fails.
  if (!req.PixelID.empty() && req.OptimizationEvent.empty())
    return fail("optimization_event is required when pixel_id is set");

  core::QueryBuilder q;
  // Required fields and the placements list are added with set and list, and every optional string
  // field goes through text.
  q.set("advertiser_id", req.AdvertiserID)
      .set("objective_type", req.ObjectiveType)
      .set("promotion_type", req.PromotionType)
      .list("placements", req.Placements)
      .text("app_promotion_type", req.AppPromotionType)
      .text("campaign_type", req.CampaignType)
      .text("bid_align_type", req.BidAlignType)
      .text("ios14_quota_type", req.IOS14QuotaType)
      .text("campaign_app_profile_page_state", req.CampaignAppProfilePageState)
      .text("pixel_id", req.PixelID)
      .text("app_id", req.AppID)
      .text("optimization_event", req.OptimizationEvent)
      .text("store_id", req.StoreID)
      .text("campaign_automation_type", req.CampaignAutomationType);
  // Pointers into req keep the four tri-state flags in one table. An unset optional is skipped,
  // while false is sent explicitly: IsNovaro=false yields is_novaro=false, and an empty IsNovaro
  // yields no key.
  const std::pair<std::string_view, const std::optional<bool>*> flags[] = {
      {"is_advanced_dedicated_campaign", &req.IsAdvancedDedicatedCampaign},
      {"disable_skan_campaign", &req.DisableSKANCampaign},
      {"is_novaro", &req.IsNovaro},
      {"budget_optimize_on", &req.BudgetOptimizeOn},
  };
  for (const auto& [key, value] : flags)
    if (*value) q.boolean(key, **value);
  return q.take();
}

Result<core::Answer<VBOStatusResponse>> GetVBOStatus(const core::Client& c, const VBOStatusRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildVBOStatusQuery(req));
  return core::decodeAnswer<VBOStatusResponse>(c.Get("/tool/vbo_status/", query));
}

}  // namespace qz::api::tool
