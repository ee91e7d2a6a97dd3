/*
 * Requires bc_id and billing_group_id, then posts the whole request as JSON to the billing group
 * update endpoint.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Status BillingGroupUpdateRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (billing_group_id.empty()) return fail("billing_group_id is required");
  return {};
}

Result<core::Data> UpdateBillingGroup(const core::Client& c, const BillingGroupUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/bc/billing_group/update/", json::marshal(req));
}

}  // namespace qz::api::bc
