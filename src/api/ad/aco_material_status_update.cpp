/*
 * Checks that each field of a material status update is filled, then marshals the whole request as
 * JSON and posts it to /ad/aco/material_status/update/.
 */
#include "api/ad/ad.hpp"

namespace qz::api::ad {

// Emptiness only: the platform judges the status value.
Status ValidateACOMaterialStatusUpdate(const ACOMaterialStatusUpdateRequest& req) {
  // The fields are checked in declaration order, so a request missing both ids reports
  // advertiser_id first.
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.ad_group_id.empty()) return fail("ad_group_id is required");
  if (req.material_ids.empty()) return fail("material_ids is required");
  if (req.material_status.empty()) return fail("material_status is required (ENABLE or DISABLE)");
  return {};
}

Result<core::Answer<ACOMaterialStatusUpdateResponse>> UpdateACOMaterialStatus(
    const core::Client& c, const ACOMaterialStatusUpdateRequest& req) {
  QZ_TRY(ValidateACOMaterialStatusUpdate(req));
  return core::decodeAnswer<ACOMaterialStatusUpdateResponse>(
      c.Post("/ad/aco/material_status/update/", json::marshal(req)));
}

}  // namespace qz::api::ad
