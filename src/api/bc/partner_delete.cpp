/*
 * Removes a partner from a business center with a JSON POST once bc_id and partner_id are known to
 * be set, and returns the reply undecoded.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status PartnerDeleteRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (partner_id.empty()) return fail("partner_id is required");
  return {};
}

Result<core::Data> DeletePartner(const core::Client& c, const PartnerDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/bc/partner/delete/", json::marshal(req));
}

}  // namespace qz::api::bc
