/*
 * Defines bc account-budget-changelog-get. call fills the changelog request from the flags and
 * adds a date filter only when a date is given. It then sends the request with
 * GetAccountBudgetChangelog. human prints one line per changelog entry through output::PrintList,
 * with the paging taken from the answer's page_info. cli::Answered binds call and human into the
 * command's run.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace account_budget_changelog_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// Not marked required: an empty value makes call fall back to the session settings' AdvertiserID.
constexpr cli::Flag kAdvertiserID{.name = "advertiser-id", .usage = "Ad account ID (default: QUAZEL_ADVERTISER_ID, then the credentials file)"};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "UTC start date YYYY-MM-DD (paired with --end-date)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "UTC end date YYYY-MM-DD (paired with --start-date)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAdvertiserID, &kStartDate, &kEndDate, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get the budget change history of one ad account in a Business Center: who changed the
budget or its mode, and from what to what.

Required:
  --bc-id           Business Center ID
  --advertiser-id   Ad account (this command's own flag; default QUAZEL_ADVERTISER_ID, then the
                    credentials file)

Optional:
  --start-date      UTC date YYYY-MM-DD; --start-date and --end-date come as a pair, span at most
  --end-date        365 days and default to the last 7 days.
  --page            Page number (default 1)
  --page-size       Page size (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc account-budget-changelog-get --bc-id=7000000000000000001 --advertiser-id=7100000000000000002 \
    --start-date=2026-01-01 --end-date=2026-01-31)";

Result<core::Answer<api::bc::AccountBudgetChangelogGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::AccountBudgetChangelogGetRequest req{
      .BcID = ctx.str(kBcID),
      .AdvertiserID = ctx.str(kAdvertiserID).empty() ? s.settings.AdvertiserID : ctx.str(kAdvertiserID),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize)};
  // The filter is set when either date is non-empty, so a single date still sends a filter with
  // the other end empty. This function does not check the pairing or the 365-day span named in the
  // help text. With neither date given, Filtering stays unset, and per the help text the window is
  // then the last 7 days.
  if (!ctx.str(kStartDate).empty() || !ctx.str(kEndDate).empty())
    req.Filtering = api::bc::AccountBudgetChangelogFilter{.start_date = ctx.str(kStartDate), .end_date = ctx.str(kEndDate)};
  return api::bc::GetAccountBudgetChangelog(s.client, req);
}

Status human(const api::bc::AccountBudgetChangelogGetResponse& resp) {
  // The second argument is the text printed when changelog_list is empty; otherwise the lambda
  // runs once per entry.
  return output::PrintList(resp.changelog_list, "no budget changelog entries in the requested window",
                           output::Page(resp.page_info), [&](const auto& e) {
                             // The line holds the time, then the activity type padded to 20
                             // columns, then the budget change from previous mode and amount to
                             // current mode and amount. It ends with the currency and the
                             // operator's name and id. Amounts print with two decimals, so 100 and
                             // 250.5 show as 100.00 -> 250.50.
                             gofmt::outf("%s  %-20s  %s %.2f -> %s %.2f  %s  by %s (%s)\n", e.operation_time,
                                         e.activity_type, e.previous_budget_mode, e.previous_budget,
                                         e.current_budget_mode, e.current_budget, e.currency, e.operator_name,
                                         e.operator_id);
                           });
}

}  // namespace account_budget_changelog_get

QZ_COMMAND(accountBudgetChangelogGetCmd, {
    .use = "account-budget-changelog-get",
    .short_help = "Get the budget change history of an ad account (GET /bc/account/budget/changelog/get/)",
    .long_help = account_budget_changelog_get::kLong,
    .flags = account_budget_changelog_get::kFlags,
    .run = cli::Answered<account_budget_changelog_get::call, account_budget_changelog_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
