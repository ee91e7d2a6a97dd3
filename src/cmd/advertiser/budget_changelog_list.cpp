/*
 * Defines `advertiser budget changelog list`, which lists the budget-definition audit entries of
 * the session's advertiser under a Business Center. `call` sends a date filter only when a date is
 * given, along with the BC id, the advertiser id and paging, to ListBudgetChangelog. `human`
 * formats each entry as one line showing the activity, the mode and amount before and after the
 * change, and the operator when known. An empty list gets its own message through
 * output::PrintList.
 */
#include "api/advertiser/advertiser.hpp"
#include "cli/runtime.hpp"
#include "cmd/advertiser/advertiser.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::advertiser {

namespace budget_changelog_list {

// Required; the advertiser itself comes from the session.
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (required)", .required = true};
// Sent as-is in the filter; this code does not check the date format or that both dates are given.
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "UTC start date YYYY-MM-DD (paired with --end-date)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "UTC end date YYYY-MM-DD (paired with --start-date)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kStartDate, &kEndDate, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the audit log of an ad account's budget definitions: who changed the budget, and how.
This is not a log of spending: for spending see 'qzcli bc transaction list',
'qzcli bc transaction summary' and 'qzcli advertiser transaction list'.

Required:
  --bc-id           Business Center ID
  --advertiser-id   Ad account (global flag, also from QUAZEL_ADVERTISER_ID or the credentials file)

Window: without dates the platform returns the last 7 days; the longest window is 365 days.

Activity types: RESET, BUDGET_MODE_UPDATE, INCREASE_BUDGET, DECREASE_BUDGET, REMOVE_BUDGET
Budget modes:   UNLIMITED, MONTHLY_BUDGET, DAILY_BUDGET, CUSTOM_BUDGET

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli advertiser budget changelog list --bc-id=7000000000000000000 --start-date=2025-01-01 --end-date=2025-01-31)";

Result<core::Answer<api::advertiser::ListBudgetChangelogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  std::optional<api::advertiser::BudgetChangelogFilter> filter;
  // A filter is built when either date is set, so a lone --start-date is sent with an empty
  // end_date.
  if (!ctx.str(kStartDate).empty() || !ctx.str(kEndDate).empty())
    filter = api::advertiser::BudgetChangelogFilter{.start_date = ctx.str(kStartDate), .end_date = ctx.str(kEndDate)};
  // s.settings.AdvertiserID supplies the account, which is why the registration asks for
  // Access::Advertiser.
  return api::advertiser::ListBudgetChangelog(s.client, ctx.str(kBcID), s.settings.AdvertiserID, filter,
                                              ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::advertiser::ListBudgetChangelogResponse& resp) {
  return output::PrintList(resp.changelog_list, "no budget changes in the requested window",
                           output::Page(resp.page_info), [&](const auto& e) {
                             // The activity type is padded to 19 columns, which keeps the arrow
                             // columns roughly aligned; the arrows read previous → current for
                             // both the mode and the amount.
                             std::string line =
                                 gofmt::sprintf("%s  %-19s  %s → %s  %.2f → %.2f %s", e.operation_time, e.activity_type,
                                                e.previous_budget_mode, e.current_budget_mode, e.previous_budget,
                                                e.current_budget, e.currency);
                             // Operator text follows this rule: the name with the id in
                             // parentheses when a name exists, the id alone when only the id
                             // exists, and nothing when both are empty. For example, name "ops"
                             // with id "42" gives "by=ops(42)".
                             if (!e.operator_name.empty())
                               line += "  by=" + e.operator_name + "(" + e.operator_id + ")";
                             else if (!e.operator_id.empty())
                               line += "  by=" + e.operator_id;
                             // The line is assembled first and then written once, so the optional
                             // operator suffix stays on the same row.
                             io::outln(line);
                           });
}

}  // namespace budget_changelog_list

// Advertiser access because call reads the session's advertiser id.
QZ_COMMAND(budgetChangelogListCmd, {
    .use = "list",
    .short_help = "List advertiser budget modification audit log (GET /bc/account/budget/changelog/get/)",
    .long_help = budget_changelog_list::kLong,
    .flags = budget_changelog_list::kFlags,
    .run = cli::Answered<budget_changelog_list::call, budget_changelog_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::advertiser
