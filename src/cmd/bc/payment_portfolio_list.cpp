/*
 * Lists the payment portfolios visible from a Business Center. call builds an
 * api::bc::GetPaymentPortfoliosRequest, adding a filter only when a filter flag was used, and
 * fetches it through api::bc::GetPaymentPortfolios. cli::Answered passes the response to human.
 * human prints a summary line for each portfolio, then its cash balances and its credit-line
 * figures when present.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace payment_portfolio_list {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kIDs{.name = "payment-portfolio-ids", .kind = FlagKind::StringSlice, .usage = "Filter: portfolio IDs (at most 10)"};
constexpr cli::Flag kType{.name = "payment-portfolio-type", .usage = "Filter: SHARED / NON_SHARED"};
// A Bool whose presence matters as well as its value; call checks ctx.changed, so an explicit
// false is distinguished from an absent flag.
constexpr cli::Flag kBcRelated{.name = "bc-related", .kind = FlagKind::Bool, .usage = "Filter: only portfolios linked to the BC (sent only when given)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kIDs, &kType, &kBcRelated, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the financial (payment) portfolios visible from a Business Center, with their cash
balances and credit-line figures. Portfolios are a feature the platform enables per customer.

Required:
  --bc-id                    Business Center ID

Optional filters (sent as the JSON 'filtering' query value):
  --payment-portfolio-ids    Portfolio IDs, at most 10 (unknown IDs are silently ignored)
  --payment-portfolio-type   SHARED or NON_SHARED
  --bc-related               true: only portfolios linked to this Business Center. By default
                             every portfolio of the Business Center's customer is returned, also
                             those not linked to it.
  --page                     Page number (default 1)
  --page-size                Page size 1-50 (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc payment-portfolio list --bc-id=7000000000000000001 --bc-related=true)";

Result<core::Answer<api::bc::GetPaymentPortfoliosResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::GetPaymentPortfoliosRequest req{.BcID = ctx.str(kBcID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)};
  // A filter is built if any filter flag is in use. Because ctx.changed is tested, an explicit
  // --bc-related=false still sends a filter, whereas omitting every filter flag sends none.
  if (!ctx.list(kIDs).empty() || !ctx.str(kType).empty() || ctx.changed(kBcRelated))
    req.Filtering = api::bc::PaymentPortfolioFilter{.payment_portfolio_ids = ctx.list(kIDs),
                                                    .payment_portfolio_type = ctx.str(kType),
                                                    .bc_related = cli::givenBool(ctx, kBcRelated)};
  return api::bc::GetPaymentPortfolios(s.client, req);
}

Status human(const api::bc::GetPaymentPortfoliosResponse& resp) {
  // items is bound by reference and captured by [&] in the lambda below, so it must stay alive for
  // the whole PrintList call.
  const auto& items = resp.Items();
  return output::PrintList(items, "no payment portfolios returned", output::Page(resp.page_info), [&](const auto& p) {
    // The name is cut to 30 and then left-aligned in a 30-wide field, so the type column lines up.
    // The counts are widened with int64_t{...}, whose braces reject any narrowing conversion at
    // compile time.
    gofmt::outf("%s  %-30s  type=%s  linked_acct=%d  users=%d\n", p.payment_portfolio_id,
                output::Truncate(p.payment_portfolio_name, 30), p.payment_portfolio_type,
                int64_t{p.linked_advertiser_account_count}, int64_t{p.user_count});
    // One line per cash balance, e.g. amount 12.5 in USD prints "  cash:    12.50 USD". An empty
    // list prints no cash line.
    for (const auto& cash : p.cash_balance_list) gofmt::outf("  cash:    %.2f %s\n", cash.amount, cash.currency);
    // The credit line is printed only when credit_line_allocation is set. min_pct uses four
    // decimals to match the four-decimal shares the update command accepts, e.g. 0.125 prints
    // 0.1250.
    if (const auto& cl = p.credit_line_allocation)
      gofmt::outf("  credit:  alloc=%.2f used=%.2f avail=%.2f min_pct=%.4f\n", cl->allocated_amount, cl->used_amount,
                  cl->available_amount, cl->min_allocation_percentage);
  });
}

}  // namespace payment_portfolio_list

QZ_COMMAND(paymentPortfolioListCmd, {
    .use = "list",
    .short_help = "List financial portfolios (GET /payment_portfolio/get/)",
    .long_help = payment_portfolio_list::kLong,
    .flags = payment_portfolio_list::kFlags,
    .run = cli::Answered<payment_portfolio_list::call, payment_portfolio_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
