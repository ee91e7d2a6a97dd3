/*
 * Checks a Business Center cost request and sends it as a GET. The answer is decoded into
 * per-advertiser costs, an optional summary and page info.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildBcCostQuery(const GetBcCostRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  // An unset filter passes. A set one must carry both dates or neither, the same rule as the
  // change log listing.
  if (req.Filtering && req.Filtering->start_date.empty() != req.Filtering->end_date.empty())
    return fail("filtering.start_date and filtering.end_date must both be set or both be empty");
  // A page_size above 50 stops the request here. For example, 51 gives "page_size must be 1-50,
  // got 51".
  QZ_TRY(checkPageUpTo50(req.Page, req.PageSize));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<GetBcCostResponse>> GetBcCost(const core::Client& c, const GetBcCostRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBcCostQuery(req));
  return core::decodeAnswer<GetBcCostResponse>(c.Get("/bc/account/cost/get/", query));
}

}  // namespace qz::api::bc
