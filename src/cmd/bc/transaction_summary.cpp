/*
 * Fetches a Business Center's transactions aggregated by date, funds type and invoice. call builds
 * a GetBcTransactionSummaryRequest and attaches a BcTransactionSummaryFilter only when a
 * funds-type or date flag is set. It then sends the request with GetBcTransactionSummary. human
 * writes the overall charged and paid totals to stderr when the response carries them, and prints
 * one line per aggregated entry to stdout.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace transaction_summary {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// StringSlice, so both funds types can be given at once; when the flag is left out, an empty list
// is what build sees.
constexpr cli::Flag kFundsType{.name = "funds-type", .kind = FlagKind::StringSlice, .usage = "FUNDS_TYPE_CASH / FUNDS_TYPE_GRANT (default both)"};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "UTC start date YYYY-MM-DD (paired with --end-date)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "UTC end date YYYY-MM-DD (paired with --start-date)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kFundsType, &kStartDate, &kEndDate, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get a Business Center's transactions aggregated by date, funds type and invoice, with the
totals charged and paid.

Required:
  --bc-id        Business Center ID

Optional:
  --funds-type   FUNDS_TYPE_CASH, FUNDS_TYPE_GRANT (both when left out)
  --start-date   UTC date YYYY-MM-DD; give --start-date and --end-date as a pair. Without dates
  --end-date     the platform returns the last 90 days; at most 365 days.
  --page         Page number (default 1)
  --page-size    Page size 1-50 (default 10)

The Business Center must not be of the NORMAL type, and the caller needs the Finance Manager or
Finance Analyst role on it. Single transactions: 'qzcli bc transaction list'.

Example:
  qzcli bc transaction summary --bc-id=7000000000000000001 --funds-type=FUNDS_TYPE_CASH --start-date=2026-01-01 --end-date=2026-01-31)";

Result<core::Answer<api::bc::GetBcTransactionSummaryResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::GetBcTransactionSummaryRequest req{
      .BcID = ctx.str(kBcID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)};
  // Any one of the three flags attaches the whole filter; --start-date alone, for example, also
  // sends an empty funds_type and end_date. When none is set, Filtering stays unset.
  if (!ctx.list(kFundsType).empty() || !ctx.str(kStartDate).empty() || !ctx.str(kEndDate).empty())
    req.Filtering = api::bc::BcTransactionSummaryFilter{
        .funds_type = ctx.list(kFundsType), .start_date = ctx.str(kStartDate), .end_date = ctx.str(kEndDate)};
  return api::bc::GetBcTransactionSummary(s.client, req);
}

Status human(const api::bc::GetBcTransactionSummaryResponse& resp) {
  // The if tests transaction_summary itself, so a response without totals skips this line. The
  // totals go to stderr, which keeps stdout to the entry lines alone.
  if (const auto& t = resp.transaction_summary)
    gofmt::errf("totals: charged=%.2f  paid=%.2f  %s\n", t->amount_charged, t->amount_paid, t->currency);
  return output::PrintList(
      resp.list, "no transactions in the requested window", output::Page(resp.page_info), [&](const auto& e) {
        // %-18s pads the funds type to 18 columns: FUNDS_TYPE_CASH is 15 characters and gets three
        // spaces, which keeps the invoice and timezone parts aligned.
        std::string line = gofmt::sprintf("%s  %.2f %s  %-18s", e.date, e.amount, e.currency, e.funds_type);
        if (!e.invoice_id.empty()) {
          line += "  invoice=" + e.invoice_id;
          // The serial number is printed only inside the invoice branch, so an entry with a serial
          // number but no invoice ID shows neither.
          if (!e.invoice_serial_number.empty()) line += "  sn=" + e.invoice_serial_number;
        }
        // The timezone is appended last and only when present.
        if (!e.timezone.empty()) line += "  tz=" + e.timezone;
        io::outln(line);
      });
}

}  // namespace transaction_summary

QZ_COMMAND(transactionSummaryCmd, {
    .use = "summary",
    .short_help = "BC's aggregated transaction summary (GET /bc/transaction/get/)",
    .long_help = transaction_summary::kLong,
    .flags = transaction_summary::kFlags,
    .run = cli::Answered<transaction_summary::call, transaction_summary::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
