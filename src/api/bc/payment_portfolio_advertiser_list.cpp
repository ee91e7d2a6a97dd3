/*
 * Lists the advertisers in a payment portfolio, at most 50 per page. ListPortfolioUsers also calls
 * BuildPortfolioPageQuery, so changes here affect both lists.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildPortfolioPageQuery(const PortfolioPageRequest& req) {
  if (req.PaymentPortfolioID.empty()) return fail("payment_portfolio_id is required");
  // Runs after the id check, so a missing id is reported first even when the paging is also out of
  // range.
  QZ_TRY(checkPageUpTo50(req.Page, req.PageSize));
  core::QueryBuilder q;
  q.set("payment_portfolio_id", req.PaymentPortfolioID);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListPortfolioAdvertisersResponse>> ListPortfolioAdvertisers(
    const core::Client& c, const ListPortfolioAdvertisersRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPortfolioPageQuery(req));
  return core::decodeAnswer<ListPortfolioAdvertisersResponse>(c.Get("/payment_portfolio/advertiser/get/", query));
}

}  // namespace qz::api::bc
