/*
 * Builds and sends the query for a business center's transaction summary, in the same
 * validate-then-build order as the transaction list. Its filtering checks only funds_type values
 * and a start_date/end_date pair. An invalid request returns its error from the builder, so
 * GetBcTransactionSummary sends nothing.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Result<core::Query> BuildBcTransactionSummaryQuery(const GetBcTransactionSummaryRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (const auto& f = req.Filtering) {
    for (size_t i = 0; i < f->funds_type.size(); ++i)
      if (!oneOf(summaryFundsTypes, f->funds_type[i]))
        return fail(gofmt::sprintf("filtering.funds_type[%d] %q invalid; must be FUNDS_TYPE_CASH / FUNDS_TYPE_GRANT", i,
                                   f->funds_type[i]));
    // The dates must be set together; setting just one of them fails here.
    if (f->start_date.empty() != f->end_date.empty())
      return fail("filtering.start_date and filtering.end_date must both be set or both be empty");
  }
  QZ_TRY(checkPageUpTo50(req.Page, req.PageSize));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<GetBcTransactionSummaryResponse>> GetBcTransactionSummary(
    const core::Client& c, const GetBcTransactionSummaryRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBcTransactionSummaryQuery(req));
  return core::decodeAnswer<GetBcTransactionSummaryResponse>(c.Get("/bc/transaction/get/", query));
}

}  // namespace qz::api::bc
