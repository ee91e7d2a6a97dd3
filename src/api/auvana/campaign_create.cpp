/*
 * A campaign is created by validating its required string fields, then serializing the request
 * with json::marshal and posting it.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

// Checks run in order and stop at the first empty field. Values are only tested for emptiness, not
// format or allowed values.
Status CreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (request_id.empty()) return fail("request_id is required (64-bit integer string for idempotency)");
  if (objective_type.empty())
    return fail("objective_type is required (APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION)");
  if (campaign_name.empty()) return fail("campaign_name is required");
  return {};
}

Result<core::Answer<Campaign>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<Campaign>(c.Post("/auvana/campaign/create/", json::marshal(req)));
}

}  // namespace qz::api::auvana
