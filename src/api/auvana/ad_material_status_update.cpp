/*
 * Checks that a material status change names the advertiser, the ad, at least one material id and
 * an operation, then posts its JSON to /auvana/ad/material_status/update/.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status AdMaterialStatusUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (auvana_ad_id.empty()) return fail("auvana_ad_id is required");
  // Only an empty list is refused here; the checks run in field order, so the first missing field
  // is the one reported.
  if (ad_material_ids.empty()) return fail("ad_material_ids is required (max 20)");
  if (operation_status.empty()) return fail("operation_status is required (DISABLE / ENABLE)");
  return {};
}

Result<core::Answer<AdMaterialStatusUpdateResponse>> UpdateAdMaterialStatus(
    const core::Client& c, const AdMaterialStatusUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AdMaterialStatusUpdateResponse>(
      c.Post("/auvana/ad/material_status/update/", json::marshal(req)));
}

}  // namespace qz::api::auvana
