/*
 * Lists a Business Center's billing groups. Only bc_id is required; the optional filter and the
 * paging values go into the query of a GET, and the answer is decoded into
 * BillingGroupGetResponse.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildBillingGroupGetQuery(const BillingGroupGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<BillingGroupGetResponse>> GetBillingGroup(const core::Client& c, const BillingGroupGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBillingGroupGetQuery(req));
  return core::decodeAnswer<BillingGroupGetResponse>(c.Get("/bc/billing_group/get/", query));
}

}  // namespace qz::api::bc
