/*
 * Validates a targeting-info request and POSTs it as JSON to /tool/targeting/info/. The rules
 * split on scene. GEO, which also applies when scene is empty, needs an objective type and
 * placements and shares the promotion-type and brand-safety checks with targeting search. ISP
 * forbids those fields, and any other scene fails.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

// Declared here and defined in targeting_search.cpp, so both Validate methods apply the same two
// rules.
Status checkPromotionType(std::string_view objectiveType, std::string_view promotionType);
Status checkBrandSafetyPartner(std::string_view brandSafetyType, std::string_view partner);

Status TargetingInfoRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (targeting_ids.empty()) return fail("targeting_ids is required");
  if (targeting_ids.size() > 1000)
    return fail(gofmt::sprintf("targeting_ids max is 1000, got %d", static_cast<int64_t>(targeting_ids.size())));
  // An empty scene is looked up as GEO (and left out of the body).
  const std::string_view effective = scene.empty() ? std::string_view("GEO") : std::string_view(scene);
  if (effective == "GEO") {
    if (objective_type.empty()) return fail("objective_type is required when scene=GEO");
    if (placements.empty()) return fail("placements is required when scene=GEO");
    QZ_TRY(checkPromotionType(objective_type, promotion_type));
    return checkBrandSafetyPartner(brand_safety_type, brand_safety_partner);
  }
  // The message prints scene rather than effective; here they are equal, because an empty scene
  // was already sent down the GEO branch.
  if (effective != "ISP") return fail(gofmt::sprintf("invalid scene %q (GEO / ISP)", scene));
  if (!objective_type.empty() || !promotion_type.empty() || !placements.empty() || !operating_system.empty() ||
      !brand_safety_type.empty() || !brand_safety_partner.empty())
    return fail(
        "scene=ISP does not support objective_type / promotion_type / placements / operating_system / "
        "brand_safety_*; drop those flags");
  return {};
}

Result<core::Answer<TargetingInfoResponse>> TargetingInfo(const core::Client& c, const TargetingInfoRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<TargetingInfoResponse>(c.Post("/tool/targeting/info/", json::marshal(req)));
}

}  // namespace qz::api::tool
