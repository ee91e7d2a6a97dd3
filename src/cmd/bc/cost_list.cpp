/*
 * Lists ad spend per ad account under a Business Center, together with its totals. call attaches a
 * CostFilter only when a keyword or a date is given and then calls api::bc::GetBcCost. human
 * writes the totals line to stderr and one line per account to stdout. The registration joins them
 * through cli::Answered with client access.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace cost_list {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Filter: part of the ad account's name or ID"};
// Per the usage, dates are read in the ad account's time zone. This file sends them as plain
// strings and does not enforce the pairing.
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "Start date YYYY-MM-DD (ad account time zone; paired with --end-date)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "End date YYYY-MM-DD (ad account time zone; paired with --start-date)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kKeyword, &kStartDate, &kEndDate, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the actual ad spend of each ad account under a Business Center, with the Business
Center's totals. Spend data lags up to 10 hours.

Required:
  --bc-id        Business Center ID

Optional:
  --keyword      Substring search on the ad account's name or ID
  --start-date   YYYY-MM-DD in the ad account's time zone; give --start-date and --end-date as a
  --end-date     pair. Without dates the platform covers the last 90 days; at most 365 days.
  --page         Page number (default 1)
  --page-size    Page size 1-50 (default 10)

Negative amounts are money spent and keep their sign. The caller needs the Finance Manager or
Finance Analyst role on the Business Center (the platform answers code 40002 otherwise).
Related: 'qzcli bc transaction list' (money movements), 'qzcli advertiser transaction list'
(one ad account's transactions), 'qzcli bc account-budget-changelog-get' (budget changes),
'qzcli bc balance' (the wallet).

Example:
  qzcli bc cost list --bc-id=7000000000000000001 --start-date=2026-01-01 --end-date=2026-01-31 --human)";

Result<core::Answer<api::bc::GetBcCostResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::GetBcCostRequest req{.BcID = ctx.str(kBcID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)};
  // Any one of keyword, start date or end date sets the filter. With none of them, no filter is
  // attached, and the help text says the platform then covers the last 90 days.
  if (!ctx.str(kKeyword).empty() || !ctx.str(kStartDate).empty() || !ctx.str(kEndDate).empty())
    req.Filtering = api::bc::CostFilter{
        .keyword = ctx.str(kKeyword), .start_date = ctx.str(kStartDate), .end_date = ctx.str(kEndDate)};
  return api::bc::GetBcCost(s.client, req);
}

Status human(const api::bc::GetBcCostResponse& resp) {
  // transaction_summary is tested before use, so the totals line is skipped when the answer lacks
  // it. The line goes to stderr, leaving stdout for the per-account rows.
  if (const auto& t = resp.transaction_summary)
    gofmt::errf("BC totals: amount=%.2f cash=%.2f grant=%.2f tax=%.2f %s\n", t->amount, t->cash_amount,
                t->grant_amount, t->tax_amount, t->currency);
  return output::PrintList(resp.cost_list, "no cost records in the requested window", output::Page(resp.page_info),
                           [&](const auto& c) {
                             // Amounts print with two decimals and keep their sign, so an amount
                             // of -12.5 shows as amount=-12.50. The account name is truncated to
                             // 30 characters and padded to a 30-wide column.
                             gofmt::outf("%s  %-30s  amount=%.2f cash=%.2f grant=%.2f tax=%.2f %s\n", c.advertiser_id,
                                         output::Truncate(c.advertiser_name, 30), c.amount, c.cash_amount,
                                         c.grant_amount, c.tax_amount, c.currency);
                           });
}

}  // namespace cost_list

QZ_COMMAND(costListCmd, {
    .use = "list",
    .short_help = "List per-advertiser ad spend under a BC (GET /bc/account/cost/get/)",
    .long_help = cost_list::kLong,
    .flags = cost_list::kFlags,
    .run = cli::Answered<cost_list::call, cost_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
