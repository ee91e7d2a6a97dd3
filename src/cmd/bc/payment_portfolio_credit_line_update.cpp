/*
 * Splits a customer's credit line across SHARED portfolios. build zips --portfolio-ids with
 * --percentages by position into allocation_details and checks the result with Validate().
 * cli::Requested then sends it through api::bc::UpdateCreditLine, with kDry for --dry-run. human
 * reports how many portfolios were set and prints a follow-up list command with placeholders.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace payment_portfolio_credit_line_update {

using cli::FlagKind;

constexpr cli::Flag kPortfolioIDs{.name = "portfolio-ids", .kind = FlagKind::StringSlice, .usage = "SHARED portfolio IDs, in order", .required = true};
// Float64Slice, so ctx.numbers yields doubles. Values are fractions: 0.6 means 60%, while 60 would
// mean 6000%.
constexpr cli::Flag kPercentages{.name = "percentages", .kind = FlagKind::Float64Slice, .usage = "Share of each portfolio as a fraction 0-1 (0.5 = 50%), paired with --portfolio-ids", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kPortfolioIDs, &kPercentages, &kDryRun};

constexpr std::string_view kLong = R"(Allocate the customer's credit line across SHARED payment portfolios by percentage.

Required:
  --portfolio-ids   SHARED portfolio IDs (1-10), in order
  --percentages     The share of each portfolio, paired with --portfolio-ids by position, as a
                    fraction between 0 and 1 with up to four decimals: 0.5 means 50%, NOT 50

Platform rules: each share must exceed the portfolio's current min_allocation_percentage (see
'qzcli bc payment-portfolio list'); the shares may add up to less than 1 but not to more; later
changes of the total credit are spread by the same shares; settled invoices restore allocations
without a new call. The caller needs the Finance Manager or Finance Analyst role on the Business
Center. Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc payment-portfolio credit-line update --portfolio-ids=111,222 --percentages=0.6,0.4)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::bc::UpdateCreditLineRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  const auto& ids = ctx.list(kPortfolioIDs);
  const auto& shares = ctx.numbers(kPercentages);
  // Lengths are compared before emptiness. --portfolio-ids=111,222 with --percentages=0.6 fails
  // with "got 2 and 1", and one empty list beside a non-empty one also fails here.
  if (ids.size() != shares.size())
    return fail(gofmt::sprintf("--portfolio-ids and --percentages must have the same length (got %d and %d)",
                               ids.size(), shares.size()));
  // Reached only with equal lengths, so this catches the case where both lists are empty.
  if (ids.empty()) return fail("--portfolio-ids and --percentages are required (at least 1 pair)");
  api::bc::UpdateCreditLineRequest req;
  // Pairs entries by index: ids 111,222 with 0.6,0.4 give {111, 0.6} and {222, 0.4}. The
  // equal-length check above keeps shares[i] in range.
  for (size_t i = 0; i < ids.size(); ++i)
    req.allocation_details.push_back({.payment_portfolio_id = ids[i], .allocation_percentage = shares[i]});
  // Per-entry ranges and the total are left to Validate(); this file checks only that the two
  // lists pair up.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::bc::UpdateCreditLineRequest& req) {
  io::errln("OK");
  gofmt::outf("allocated credit across %d portfolio(s)\n", req.allocation_details.size());
  // Both the BC and the portfolio IDs stay as placeholders, because the request holds several
  // portfolios and no Business Center.
  io::errln("verify with: qzcli bc payment-portfolio list --bc-id=<BC> --payment-portfolio-ids=<P>");
  return {};
}

}  // namespace payment_portfolio_credit_line_update

QZ_COMMAND(paymentPortfolioCreditLineUpdateCmd, {
    .use = "update",
    .short_help = "Allocate credit line across SHARED portfolios (POST /payment_portfolio/credit_line/update/)",
    .long_help = payment_portfolio_credit_line_update::kLong,
    .flags = payment_portfolio_credit_line_update::kFlags,
    .run = cli::Requested<payment_portfolio_credit_line_update::build, api::bc::UpdateCreditLine,
                          payment_portfolio_credit_line_update::human, payment_portfolio_credit_line_update::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
