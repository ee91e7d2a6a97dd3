/*
 * Adds advertisers to a payment portfolio through /payment_portfolio/advertiser/update/; Validate
 * requires the portfolio id, then passes the advertiser list to checkPortfolioAdvertiserIDs.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Status AttachPaymentPortfolioRequest::Validate() const {
  if (payment_portfolio_id.empty()) return fail("payment_portfolio_id is required");
  return checkPortfolioAdvertiserIDs(advertiser_ids);
}

Result<core::Data> AttachPaymentPortfolioAdvertisers(const core::Client& c, const AttachPaymentPortfolioRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/payment_portfolio/advertiser/update/", json::marshal(req));
}

}  // namespace qz::api::bc
