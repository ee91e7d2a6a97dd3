/*
 * Lists a business center's payment portfolios, at most 50 per page, with optional filtering that
 * is checked before the query is built.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Result<core::Query> BuildPaymentPortfolioQuery(const GetPaymentPortfoliosRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  // An absent filter skips these checks; a filter that is present may hold at most 10 ids and, if
  // it names a type, only a value from paymentPortfolioTypes.
  if (const auto& f = req.Filtering) {
    if (f->payment_portfolio_ids.size() > 10)
      return fail(gofmt::sprintf("filtering.payment_portfolio_ids max is 10, got %d", f->payment_portfolio_ids.size()));
    if (!f->payment_portfolio_type.empty() && !oneOf(paymentPortfolioTypes, f->payment_portfolio_type))
      return fail(gofmt::sprintf("filtering.payment_portfolio_type %q invalid; must be SHARED / NON_SHARED",
                                 f->payment_portfolio_type));
  }
  // Paging is checked after the filter, so with an 11-id filter and page_size 60, the filter error
  // is the one returned.
  QZ_TRY(checkPageUpTo50(req.Page, req.PageSize));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<GetPaymentPortfoliosResponse>> GetPaymentPortfolios(const core::Client& c,
                                                                        const GetPaymentPortfoliosRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPaymentPortfolioQuery(req));
  return core::decodeAnswer<GetPaymentPortfoliosResponse>(c.Get("/payment_portfolio/get/", query));
}

}  // namespace qz::api::bc
