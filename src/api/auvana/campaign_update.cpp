/*
 * An update request is posted as JSON once advertiser_id and campaign_id are set.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Status UpdateCampaignRequest::Validate() const {
  // No other field is checked, so a request carrying just the two ids passes.
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (campaign_id.empty()) return fail("campaign_id is required");
  return {};
}

Result<core::Answer<UpdateCampaignResponse>> UpdateCampaign(const core::Client& c, const UpdateCampaignRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateCampaignResponse>(c.Post("/auvana/campaign/update/", json::marshal(req)));
}

}  // namespace qz::api::auvana
