/*
 * Sends a status change for creatives of one campaign. The request struct is checked by its own
 * Validate, marshalled to JSON and posted, and the answer is decoded into
 * NvoMaterialStatusUpdateResponse.
 */
#include "api/campaign/nvo.hpp"

namespace qz::api::campaign {

Status NvoMaterialStatusUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (campaign_id.empty()) return fail("campaign_id is required");
  // Only emptiness is tested: one id passes, and so do more than twenty.
  if (ad_material_ids.empty()) return fail("ad_material_ids is required (1-20)");
  if (material_status.empty()) return fail("material_status is required (ENABLE or DISABLE)");
  return {};
}

Result<core::Answer<NvoMaterialStatusUpdateResponse>> UpdateNvoMaterialStatus(
    const core::Client& c, const NvoMaterialStatusUpdateRequest& req) {
  QZ_TRY(req.Validate());
  // The whole struct is marshalled, so all four fields are sent.
  return core::decodeAnswer<NvoMaterialStatusUpdateResponse>(
      c.Post("/campaign/nvo/material_status/update/", json::marshal(req)));
}

}  // namespace qz::api::campaign
