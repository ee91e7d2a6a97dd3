/*
 * Holds the promotion-type and brand-safety rules shared with targeting info, and validates a
 * targeting-search request before POSTing it as JSON to /tool/targeting/search/. The search type
 * decides the keyword rule. Fuzzy search takes exactly one keyword, while both batch types take up
 * to 1000 with region codes from allowedBatchRegions.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

// The rules search and info share: only some objectives may leave the promotion type out,
// and a third-party brand-safety type needs its partner.
Status checkPromotionType(std::string_view objectiveType, std::string_view promotionType) {
  // A promotion type is required only for objectives outside objectivesNotRequiringPromotionType:
  // REACH with none passes, while an objective such as TRAFFIC with none fails. A given promotion
  // type is not compared with any set.
  if (!oneOf(objectivesNotRequiringPromotionType, objectiveType) && promotionType.empty())
    return fail(gofmt::sprintf(
        "promotion_type is required for objective_type=%s (only REACH/VIDEO_VIEWS/ENGAGEMENT may omit it)",
        objectiveType));
  return {};
}

Status checkBrandSafetyPartner(std::string_view brandSafetyType, std::string_view partner) {
  // Only the exact value THIRD_PARTY needs a partner, and the partner's value is not compared with
  // brandSafetyPartners.
  if (brandSafetyType == "THIRD_PARTY" && partner.empty())
    return fail("brand_safety_partner is required when brand_safety_type=THIRD_PARTY (IAS / OPEN_SLATE)");
  return {};
}

Status TargetingSearchRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (objective_type.empty()) return fail("objective_type is required");
  QZ_TRY(checkPromotionType(objective_type, promotion_type));
  if (placements.empty())
    return fail("placements is required (at least one of PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE)");
  if (keywords.empty()) return fail("keywords is required");
  // Counted here but tested only after search_type is known, because the allowed count depends on
  // it.
  const auto count = static_cast<int64_t>(keywords.size());
  if (search_type.empty())
    return fail("search_type is required (FUZZY_SEARCH / BATCH_REGION_SEARCH / BATCH_ZIPCODE_SEARCH)");
  if (search_type == "FUZZY_SEARCH") {
    if (count != 1) return fail(gofmt::sprintf("FUZZY_SEARCH requires exactly 1 keyword, got %d", count));
  } else if (search_type == "BATCH_REGION_SEARCH" || search_type == "BATCH_ZIPCODE_SEARCH") {
    // No lower bound applies beyond the non-empty check above, so a batch search with a single
    // keyword passes.
    if (count > 1000) return fail(gofmt::sprintf("%s allows max 1000 keywords, got %d", search_type, count));
    if (region_codes.empty()) return fail(gofmt::sprintf("region_codes is required when search_type=%s", search_type));
    for (const auto& code : region_codes)
      if (!oneOf(allowedBatchRegions, code))
        return fail(gofmt::sprintf("region_codes for %s only accepts US/CA/BR/ID/TH/VN, got %q", search_type, code));
  } else {
    return fail(gofmt::sprintf("invalid search_type %q (FUZZY_SEARCH / BATCH_REGION_SEARCH / BATCH_ZIPCODE_SEARCH)",
                               search_type));
  }
  return checkBrandSafetyPartner(brand_safety_type, brand_safety_partner);
}

Result<core::Answer<TargetingSearchResponse>> TargetingSearch(const core::Client& c,
                                                              const TargetingSearchRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<TargetingSearchResponse>(c.Post("/tool/targeting/search/", json::marshal(req)));
}

}  // namespace qz::api::tool
