/*
 * Lists the Business Center's operation log. call puts language, sort order and paging on the
 * request, wraps the date range and activity type in a ChangelogFilter only when one of them is
 * given, and then calls api::bc::ListChangelog. human prints one line per entry. The registration
 * wires both through cli::Answered with client access.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace changelog_list {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// The start and end dates are meant as a pair, but this file does not enforce that, and either one
// alone still sets the filter below.
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "UTC start date YYYY-MM-DD (paired with --end-date)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "UTC end date YYYY-MM-DD (paired with --start-date)"};
constexpr cli::Flag kActivityType{.name = "activity-type", .usage = "ALL (default) / USER / ACCOUNT / ASSET / BUSINESS"};
constexpr cli::Flag kLang{.name = "lang", .usage = "Log language (default en)"};
// operation_time is the only value the usage names, and the string is passed on unchecked.
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "Sort field: operation_time (the only one, default)"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "DESC (default) / ASC"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kStartDate, &kEndDate, &kActivityType, &kLang,
                                       &kSortField, &kSortType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the operation log of a Business Center: member changes, permission grants and
revocations on ad accounts, asset changes and edits of the Business Center's settings.

Required:
  --bc-id           Business Center ID

Optional:
  --start-date      UTC date YYYY-MM-DD; --start-date and --end-date come as a pair.
  --end-date        Without both the last 7 days are returned; keep the window within 6 months.
  --activity-type   ALL (default), USER, ACCOUNT, ASSET, BUSINESS
  --lang            Language of the log: en (default), zh, ja, ko, fr, de, es, pt, ru, ar, fil,
                    id, it, ms, th, tr, vi, cs-CZ, pl-PL, sv-SE
  --sort-field      operation_time (the only sort field, and the default)
  --sort-type       DESC (default) or ASC
  --page            Page number (default 1)
  --page-size       Page size 1-50 (default 10)

The ad account's own change log is exported by 'qzcli bc changelog-task'.

Example:
  qzcli bc changelog list --bc-id=7000000000000000001 --start-date=2026-01-01 --end-date=2026-01-31 --activity-type=USER)";

Result<core::Answer<api::bc::ListChangelogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::ListChangelogRequest req{.BcID = ctx.str(kBcID),
                                    .Lang = ctx.str(kLang),
                                    .SortField = ctx.str(kSortField),
                                    .SortType = ctx.str(kSortType),
                                    .Page = ctx.integer(kPage),
                                    .PageSize = ctx.integer(kPageSize)};
  // Any one of the three flags triggers the filter. With only --activity-type=USER, the filter
  // carries that type and empty dates. Lang, sort and paging stay outside Filtering and are set
  // regardless of what the filter holds.
  if (!ctx.str(kStartDate).empty() || !ctx.str(kEndDate).empty() || !ctx.str(kActivityType).empty())
    req.Filtering = api::bc::ChangelogFilter{
        .start_date = ctx.str(kStartDate), .end_date = ctx.str(kEndDate), .activity_type = ctx.str(kActivityType)};
  return api::bc::ListChangelog(s.client, req);
}

Status human(const api::bc::ListChangelogResponse& resp) {
  // The columns are the time, the activity type left-aligned in 9 characters, the operator ID
  // after op=, and then the log text. A width of 9 fits BUSINESS, the longest listed type at 8
  // letters, with one space to spare, so the columns line up for every listed type.
  return output::PrintList(resp.changelog_list, "no changelog entries in the requested window",
                           output::Page(resp.page_info), [&](const auto& e) {
                             gofmt::outf("%s  %-9s  op=%s  %s\n", e.time, e.activity_type, e.operator_id,
                                         e.activity_log);
                           });
}

}  // namespace changelog_list

QZ_COMMAND(changelogListCmd, {
    .use = "list",
    .short_help = "List BC operation log (GET /changelog/get/)",
    .long_help = changelog_list::kLong,
    .flags = changelog_list::kFlags,
    .run = cli::Answered<changelog_list::call, changelog_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
