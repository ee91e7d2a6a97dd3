/*
 * Adds a partner to a business center by posting the request as JSON and returns the raw reply
 * data undecoded.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status PartnerAddRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (partner_id.empty()) return fail("partner_id is required");
  // A list of 51 ids fails here; an empty list passes.
  if (asset_ids.size() > 50) return fail("asset_ids max is 50, got " + std::to_string(asset_ids.size()));
  return {};
}

Result<core::Data> AddPartner(const core::Client& c, const PartnerAddRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/bc/partner/add/", json::marshal(req));
}

}  // namespace qz::api::bc
