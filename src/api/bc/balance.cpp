/*
 * Reads a Business Center's balance: bc_id is the only field checked, the payment portfolio id
 * goes through text() rather than set(), and the GET answer decodes into BcBalance.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildBcBalanceQuery(const GetBcBalanceRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).text("payment_portfolio_id", req.PaymentPortfolioID);
  return q.take();
}

Result<core::Answer<BcBalance>> GetBcBalance(const core::Client& c, const GetBcBalanceRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBcBalanceQuery(req));
  return core::decodeAnswer<BcBalance>(c.Get("/bc/balance/get/", query));
}

}  // namespace qz::api::bc
