/*
 * A status change request is validated and then posted as JSON to the campaign status update
 * endpoint.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status CampaignStatusUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // Only emptiness is tested here. The 1-20 count and the operation values named in these messages
  // are not checked.
  if (campaign_ids.empty()) return fail("campaign_ids is required (1-20)");
  if (operation_status.empty()) return fail("operation_status is required (DELETE / DISABLE / ENABLE)");
  return {};
}

Result<core::Answer<CampaignStatusUpdateResponse>> UpdateCampaignStatus(const core::Client& c,
                                                                         const CampaignStatusUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CampaignStatusUpdateResponse>(
      c.Post("/auvana/campaign/status/update/", json::marshal(req)));
}

}  // namespace qz::api::auvana
