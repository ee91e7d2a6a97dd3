/*
 * Checks a billing group creation request and posts it as JSON. The answer is decoded to get the
 * new billing_group_id. Nothing is sent unless Validate passes.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Status BillingGroupCreateRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (billing_group_name.empty()) return fail("billing_group_name is required");
  // At least one advertiser is needed, but unlike checkPortfolioAdvertiserIDs there is no upper
  // bound on the count.
  if (advertiser_ids.empty()) return fail("advertiser_ids is required (at least 1)");
  // The first empty id is reported by its index. For example, {"1","","3"} gives
  // "advertiser_ids[1] is empty".
  for (size_t i = 0; i < advertiser_ids.size(); ++i)
    if (advertiser_ids[i].empty()) return fail(gofmt::sprintf("advertiser_ids[%d] is empty", i));
  return {};
}

Result<core::Answer<BillingGroupCreateResponse>> CreateBillingGroup(const core::Client& c,
                                                                    const BillingGroupCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<BillingGroupCreateResponse>(c.Post("/bc/billing_group/create/", json::marshal(req)));
}

}  // namespace qz::api::bc
