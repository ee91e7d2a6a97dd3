/*
 * Defines `advertiser balance`, which lists the balances of the ad accounts under a Business
 * Center. `call` builds an optional filter only when a filter flag is set, then passes the BC id,
 * the extension fields, the filter and the paging values to GetBalance. `human` hands the account
 * list, an empty-list message and the page info to output::PrintList, with a lambda that prints
 * one line per account plus optional indented detail lines. The command needs only client access,
 * since no advertiser id is read.
 */
#include "api/advertiser/advertiser.hpp"
#include "cli/runtime.hpp"
#include "cmd/advertiser/advertiser.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::advertiser {

namespace balance {

using cli::FlagKind;

// The only required flag; the Business Center picks which accounts are listed.
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (required)", .required = true};
// Sent as its own argument to GetBalance, apart from the filter, so naming fields never causes a
// filter to be built.
constexpr cli::Flag kFields{.name = "fields", .kind = FlagKind::StringSlice, .usage = "Extension fields to include (comma-separated)"};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Search by advertiser name or ID (substring)"};
constexpr cli::Flag kAdvertiserStatus{.name = "advertiser-status", .kind = FlagKind::StringSlice, .usage = "Filter by SHOW_ACCOUNT_STATUS_* (comma-separated)"};
constexpr cli::Flag kPaymentPortfolioID{.name = "payment-portfolio-id", .usage = "Financial portfolio ID (whitelist feature)"};
// Paging flags are shared with the other advertiser list commands through advertiser.hpp.
constexpr const cli::Flag* kFlags[] = {&kBcID, &kFields, &kKeyword, &kAdvertiserStatus, &kPaymentPortfolioID,
                                       &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the balances and budgets of the ad accounts under a Business Center.
Only the accounts on which the Business Center has admin rights are returned.

Extension fields (--fields):
  budget_remaining, budget_frequency_restriction, budget_amount_restriction,
  min_transferable_amount, max_transferable_amount, balance_info
Extension fields are returned only when named and --page-size=1 is set (Quazel requirement).

Statuses (--advertiser-status):
  SHOW_ACCOUNT_STATUS_NOT_APPROVED, SHOW_ACCOUNT_STATUS_APPROVED,
  SHOW_ACCOUNT_STATUS_IN_REVIEW, SHOW_ACCOUNT_STATUS_PUNISHED

Paging: --page defaults to 1 and --page-size to 10 on the platform's side.

Permissions: the caller needs the Finance Manager or Finance Analyst role on the Business
Center. Otherwise the BC token can't access balance data and returns code=40002.

Find the Business Center ID with 'qzcli bc list'.

Example:
  qzcli advertiser balance --bc-id=7000000000000000000 --fields=balance_info --page-size=1)";

Result<core::Answer<api::advertiser::BalanceGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  std::optional<api::advertiser::BalanceFilter> filter;
  // A filter exists only when at least one of keyword, status or portfolio is non-empty; otherwise
  // GetBalance receives nullopt. For example, `--keyword=acme` alone yields a filter with an empty
  // status list and an empty portfolio id.
  if (!ctx.str(kKeyword).empty() || !ctx.list(kAdvertiserStatus).empty() || !ctx.str(kPaymentPortfolioID).empty()) {
    filter = api::advertiser::BalanceFilter{
        .keyword = ctx.str(kKeyword),
        .advertiser_status = ctx.list(kAdvertiserStatus),
        .payment_portfolio_id = ctx.str(kPaymentPortfolioID),
    };
  }
  // Page and page size are passed exactly as ctx.integer returns them, with no local range check.
  return api::advertiser::GetBalance(s.client, ctx.str(kBcID), ctx.list(kFields), filter, ctx.integer(kPage),
                                     ctx.integer(kPageSize));
}

Status human(const api::advertiser::BalanceGetResponse& resp) {
  return output::PrintList(
      resp.advertiser_account_list, "no advertiser accounts under this BC (check --bc-id and finance permissions)",
      output::Page(resp.page_info), [&](const auto& a) {
        // The name is cut by output::Truncate to 30 and padded by %-30s, which keeps the columns
        // after it aligned.
        gofmt::outf("%s  %-30s  %s/%s  cash=%.2f  account=%.2f  budget=%s\n", a.advertiser_id,
                    output::Truncate(a.advertiser_name, 30), a.currency, a.advertiser_type, a.valid_cash_balance,
                    a.account_balance, a.budget_mode);
        // The balance_info line appears only when the response carries it; the help text ties this
        // to naming it in --fields.
        if (const auto& b = a.balance_info) {
          gofmt::outf("  balance_info: cash=%.2f valid_cash=%.2f frozen_cash=%.2f credit=%.2f\n", b->cash_balance,
                      b->valid_cash_balance, b->frozen_cash_balance, b->credit_balance);
        }
        // budget_remaining is shown only when positive, so a zero or negative value prints no
        // line.
        if (a.budget_remaining > 0) gofmt::outf("  budget_remaining: %.2f\n", a.budget_remaining);
        // The max_transferable line is likewise printed only when that optional part is present.
        if (const auto& m = a.max_transferable_amount)
          gofmt::outf("  max_transferable: cash=%.2f grant=%.2f\n", m->cash_amount, m->grant_amount);
      });
}

}  // namespace balance

// Access::Client: the command works from the BC id, not from a session advertiser.
QZ_COMMAND(balanceCmd, {
    .use = "balance",
    .short_help = "List advertiser balances under a BC (GET /advertiser/balance/get/)",
    .long_help = balance::kLong,
    .flags = balance::kFlags,
    .run = cli::Answered<balance::call, balance::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::advertiser
