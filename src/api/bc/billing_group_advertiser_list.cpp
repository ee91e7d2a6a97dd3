/*
 * Checks that a billing group advertiser listing request names both its Business Center and its
 * billing group, turns it into query keys, sends it as a GET and decodes the answer into
 * BillingGroupAdvertiserListResponse.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildBillingGroupAdvertiserListQuery(const BillingGroupAdvertiserListRequest& req) {
  // bc_id is checked before billing_group_id, so a request missing both reports only bc_id.
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.BillingGroupID.empty()) return fail("billing_group_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("billing_group_id", req.BillingGroupID);
  // There is no 50 cap here, unlike the callers of checkPageUpTo50, so any positive page_size is
  // passed on.
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<BillingGroupAdvertiserListResponse>> ListBillingGroupAdvertisers(
    const core::Client& c, const BillingGroupAdvertiserListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBillingGroupAdvertiserListQuery(req));
  return core::decodeAnswer<BillingGroupAdvertiserListResponse>(c.Get("/bc/billing_group/advertiser/list/", query));
}

}  // namespace qz::api::bc
