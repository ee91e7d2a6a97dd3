/*
 * Holds checkIDList, the shared rule for required id lists, and the contextual tag lookup.
 * GetContextualTag checks the advertiser, the objective, the brand safety type and rf campaign
 * type when given, and the region codes. It then sends a GET to /tool/contextual_tag/get/ and
 * decodes the answer.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

// Used by the id lookups in the tool files; for example, name "keyword_ids" with {"a",""} fails
// with keyword_ids[1] is empty.
Status checkIDList(std::string_view name, const std::vector<std::string>& ids) {
  if (ids.empty()) return fail(gofmt::sprintf("%s is required (at least 1)", name));
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i].empty()) return fail(gofmt::sprintf("%s[%d] is empty", name, static_cast<int64_t>(i)));
  return {};
}

Result<core::Answer<ContextualTagResponse>> GetContextualTag(const core::Client& c, const ContextualTagRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.ObjectiveType.empty()) return fail("objective_type is required (REACH / VIDEO_VIEWS / RF_REACH)");
  if (!oneOf(contextualTagObjectives, req.ObjectiveType))
    return fail(gofmt::sprintf("objective_type %q invalid; want REACH / VIDEO_VIEWS / RF_REACH", req.ObjectiveType));
  // An empty brand safety type skips the check.
  if (!req.BrandSafetyType.empty() && !oneOf(contextualTagBrandSafety, req.BrandSafetyType))
    return fail(gofmt::sprintf(
        "brand_safety_type %q invalid; want EXPANDED_INVENTORY / STANDARD_INVENTORY / LIMITED_INVENTORY",
        req.BrandSafetyType));
  // rf_campaign_type must be a known value and is accepted only with objective_type RF_REACH, so
  // REACH plus STANDARD fails.
  if (!req.RfCampaignType.empty()) {
    if (!oneOf(contextualTagRfCampaignTypes, req.RfCampaignType))
      return fail(gofmt::sprintf("rf_campaign_type %q invalid; want STANDARD or TAMBRY", req.RfCampaignType));
    if (req.ObjectiveType != "RF_REACH")
      return fail(gofmt::sprintf("rf_campaign_type only meaningful when objective_type=RF_REACH (got objective_type=%s)",
                                 req.ObjectiveType));
  }
  // Region codes are optional, but any entry given must be non-empty.
  for (size_t i = 0; i < req.RegionCodes.size(); ++i)
    if (req.RegionCodes[i].empty())
      return fail(gofmt::sprintf("region_codes[%d] is empty", static_cast<int64_t>(i)));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("objective_type", req.ObjectiveType);
  q.list("region_codes", req.RegionCodes).text("brand_safety_type", req.BrandSafetyType);
  q.text("rf_campaign_type", req.RfCampaignType);
  return core::decodeAnswer<ContextualTagResponse>(c.Get("/tool/contextual_tag/get/", q.query()));
}

}  // namespace qz::api::tool
