/*
 * Reads a Business Center's wallet balance, or one financial portfolio's balance when
 * --payment-portfolio-id is given. call passes both flag strings to GetBcBalance, and the
 * portfolio ID may be empty. human prints the ID and currency, then three indented lines of
 * amounts with two decimals, and adds a stderr note when payment_portfolio_type is filled.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace balance {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kPaymentPortfolioID{.name = "payment-portfolio-id", .usage = "Read this financial portfolio's balance instead"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPaymentPortfolioID};

constexpr std::string_view kLong = R"(Get the Business Center's own wallet balance (its parent wallet).

Required:
  --bc-id                  Business Center ID

Optional:
  --payment-portfolio-id   For a Business Center with financial portfolios (a feature the
                           platform enables per customer): the balance of this portfolio. The
                           balance fields then describe the portfolio and payment_portfolio_type
                           is filled.

The caller needs the Finance Manager or Finance Analyst role on the Business Center (the platform
answers code 40002 otherwise). Balances of the ad accounts under a Business Center come from
'qzcli advertiser balance --bc-id=...'; money movements from 'qzcli bc transaction list' and
'qzcli bc transaction summary'; spend from 'qzcli bc cost list'.

Example:
  qzcli bc balance --bc-id=7000000000000000001 --human)";

Result<core::Answer<api::bc::BcBalance>> call(cli::Ctx& ctx, cli::Session& s) {
  // An unset portfolio flag goes through as an empty string; this file does not branch on it.
  return api::bc::GetBcBalance(s.client, {.BcID = ctx.str(kBcID), .PaymentPortfolioID = ctx.str(kPaymentPortfolioID)});
}

Status human(const api::bc::BcBalance& b) {
  gofmt::outf("%s  %s\n", b.bc_id, b.currency);
  // Each amount uses %.2f, so a balance of 1234.5 prints as 1234.50; frozen balance and tax share
  // the first line with the account totals.
  gofmt::outf("  account_balance: %.2f  valid: %.2f  frozen: %.2f  tax: %.2f\n", b.account_balance,
              b.valid_account_balance, b.frozen_balance, b.tax);
  gofmt::outf("  cash_balance:    %.2f  valid: %.2f\n", b.cash_balance, b.valid_cash_balance);
  gofmt::outf("  grant_balance:   %.2f  valid: %.2f\n", b.grant_balance, b.valid_grant_balance);
  // A non-empty payment_portfolio_type is the only signal used here that the figures describe a
  // portfolio; the note goes to stderr so stdout holds only the balance lines.
  if (!b.payment_portfolio_type.empty())
    gofmt::errf("payment_portfolio_type: %s (BC has financial portfolio enabled)\n", b.payment_portfolio_type);
  return {};
}

}  // namespace balance

QZ_COMMAND(balanceCmd, {
    .use = "balance",
    .short_help = "Get BC's own wallet balance (GET /bc/balance/get/)",
    .long_help = balance::kLong,
    .flags = balance::kFlags,
    .run = cli::Answered<balance::call, balance::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
