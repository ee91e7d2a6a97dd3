/*
 * Creates a payment portfolio with a JSON POST after Validate checks the name, the advertiser ids
 * and, if one is given, the type.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Status CreatePaymentPortfolioRequest::Validate() const {
  if (payment_portfolio_name.empty()) return fail("payment_portfolio_name is required");
  QZ_TRY(checkPortfolioAdvertiserIDs(advertiser_ids));
  // An empty type skips this check and is accepted; any other value must be in
  // paymentPortfolioCreateTypes, or the request fails with the value quoted in the message.
  if (!payment_portfolio_type.empty() && !oneOf(paymentPortfolioCreateTypes, payment_portfolio_type))
    return fail(gofmt::sprintf(
        "payment_portfolio_type %q invalid; only SHARED can be created (NON_SHARED is auto-assigned by Quazel)",
        payment_portfolio_type));
  return {};
}

Result<core::Answer<CreatePaymentPortfolioResponse>> CreatePaymentPortfolio(const core::Client& c,
                                                                            const CreatePaymentPortfolioRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreatePaymentPortfolioResponse>(c.Post("/payment_portfolio/create/", json::marshal(req)));
}

}  // namespace qz::api::bc
