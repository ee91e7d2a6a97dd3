/*
 * Defines `advertiser transaction list`, which pages through the older transaction endpoint for
 * the accounts under a Business Center. `call` collects the optional flags into a filter only when
 * at least one is set, then passes it with the BC id and paging to ListAdvertiserTransactions. The
 * summary flag is checked with ctx.changed, so an explicit false is still sent. `human` prints one
 * line per transaction and appends funds type, name and timezone only when they are non-empty.
 */
#include "api/advertiser/advertiser.hpp"
#include "cli/runtime.hpp"
#include "cmd/advertiser/advertiser.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::advertiser {

namespace transaction_list {

using cli::FlagKind;

// Required; the help text notes the Business Center must not be of type NORMAL, which is not
// checked here.
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (required, type != NORMAL)", .required = true};
// Sent as-is; an empty value leaves the choice to the platform, whose default the usage text
// names.
constexpr cli::Flag kTransferType{.name = "transfer-type", .usage = "TRANS_TYPE_TRANSFER (default) / TRANS_TYPE_TAX / TRANS_TYPE_COST / TRANS_TYPE_PAYMENT"};
// Both funds types apply when the list is empty, per the usage text; a non-empty list is sent as
// given.
constexpr cli::Flag kFundsType{.name = "funds-type", .kind = FlagKind::StringSlice, .usage = "FUNDS_TYPE_CASH / FUNDS_TYPE_GRANT (comma-separated; default both)"};
// Bool flag, so whether it was given must be asked separately from its value.
constexpr cli::Flag kSummaryByAccount{.name = "summary-by-account", .kind = FlagKind::Bool, .usage = "Aggregate per advertiser account"};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Substring search on advertiser name or ID"};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "UTC start date YYYY-MM-DD (paired with --end-date)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "UTC end date YYYY-MM-DD (paired with --start-date)"};
constexpr const cli::Flag* kFlags[] = {&kBcID,     &kTransferType, &kFundsType, &kSummaryByAccount, &kKeyword,
                                       &kStartDate, &kEndDate,     &kPage,      &kPageSize};

constexpr std::string_view kLong = R"(List the transactions of the ad accounts under a Business Center (the older endpoint).

Compared with 'qzcli bc transaction list' the field set is simpler, but entries are classed
by funds type (cash or grant) and by four transfer types. For most uses prefer
'qzcli bc transaction list'.

Notes:
  - The Business Center must not be of type NORMAL.
  - With --transfer-type TRANS_TYPE_TAX or TRANS_TYPE_COST the response's funds_type is null.
  - Without dates the platform returns the last 90 days; the longest window is one year.
  - The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli advertiser transaction list --bc-id=7000000000000000000 --start-date=2025-01-01 --end-date=2025-01-31)";

Result<core::Answer<api::advertiser::ListAdvertiserTransactionResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // ctx.changed tells `--summary-by-account=false` apart from the flag being absent; testing
  // ctx.boolean alone could not make that distinction.
  const bool summaryGiven = ctx.changed(kSummaryByAccount);
  std::optional<api::advertiser::AdvertiserTransactionFilter> filter;
  // Any set flag makes a filter. For example, `--summary-by-account=false` alone yields a filter
  // with empty strings, an empty funds list and summary_by_account set to false.
  if (summaryGiven || !ctx.str(kTransferType).empty() || !ctx.list(kFundsType).empty() ||
      !ctx.str(kKeyword).empty() || !ctx.str(kStartDate).empty() || !ctx.str(kEndDate).empty()) {
    filter = api::advertiser::AdvertiserTransactionFilter{
        .transfer_type = ctx.str(kTransferType),
        .funds_type = ctx.list(kFundsType),
        .keyword = ctx.str(kKeyword),
        .start_date = ctx.str(kStartDate),
        .end_date = ctx.str(kEndDate),
    };
    // summary_by_account is written only when the flag was given, so otherwise it keeps the filter
    // type's own initial value.
    if (summaryGiven) filter->summary_by_account = ctx.boolean(kSummaryByAccount);
  }
  return api::advertiser::ListAdvertiserTransactions(s.client, ctx.str(kBcID), filter, ctx.integer(kPage),
                                                     ctx.integer(kPageSize));
}

Status human(const api::advertiser::ListAdvertiserTransactionResponse& resp) {
  return output::PrintList(resp.transaction_list, "no transactions in the requested window",
                           output::Page(resp.page_info), [&](const auto& t) {
                             // The advertiser id is cut and padded to 19 columns and the transfer
                             // type padded to 22, which aligns the amount column.
                             std::string line = gofmt::sprintf("%s  %-19s  %-22s  %.2f %s", t.date,
                                                               output::Truncate(t.advertiser_id, 19), t.transfer_type,
                                                               t.amount, t.currency);
                             // funds_type may be empty (the help text ties this to the TAX and
                             // COST transfer types), so it is appended only when present.
                             if (!t.funds_type.empty()) line += "  " + t.funds_type;
                             if (!t.advertiser_name.empty()) line += "  " + output::Truncate(t.advertiser_name, 30);
                             if (!t.timezone.empty()) line += "  tz=" + t.timezone;
                             io::outln(line);
                           });
}

}  // namespace transaction_list

// Client access: transactions are selected by BC id, not by a session advertiser.
QZ_COMMAND(transactionListCmd, {
    .use = "list",
    .short_help = "Legacy advertiser transaction list (GET /advertiser/transaction/get/)",
    .long_help = transaction_list::kLong,
    .flags = transaction_list::kFlags,
    .run = cli::Answered<transaction_list::call, transaction_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::advertiser
