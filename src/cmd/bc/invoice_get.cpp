/*
 * Lists a Business Center's invoices. call maps every flag straight into an api::bc::GetInvoice
 * request, and cli::Answered is given call and human as the fetch and print steps. No flag value
 * is checked or defaulted in this file: the AUTO_PAY restriction, the start/end pairing and the
 * page ranges named in the usage strings travel as typed. human prints one line per invoice
 * through output::PrintList, with paging that reports a total, or the 'no invoices found' hint
 * when the list is empty.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace invoice_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kInvoiceID{.name = "invoice-id", .usage = "Only this invoice"};
constexpr cli::Flag kInvoiceTitle{.name = "invoice-title", .usage = "Filter by invoice title"};
// A StringSlice flag read with ctx.list into InvoiceTypes. It is the only list flag marked
// required. Whether AUTO_PAY appears alone is not compared here.
constexpr cli::Flag kInvoiceTypes{.name = "invoice-types", .kind = FlagKind::StringSlice, .usage = "RECON / CREDIT / AUTO_PAY (AUTO_PAY only alone)", .required = true};
constexpr cli::Flag kPayStatuses{.name = "pay-statuses", .kind = FlagKind::StringSlice, .usage = "UNPAID / PAID / PARTIAL_PAID / NO_NEED"};
// Sent exactly as typed. The pairing with --end-time stated in the usage is not checked in call.
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "YYYY-MM-DD HH:MM:SS (paired with --end-time)"};
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "YYYY-MM-DD HH:MM:SS (paired with --start-time)"};
// Int flags are read with ctx.integer. The defaults of 1 and 10 named in the usage are not set
// here, so the request carries whatever ctx.integer yields for an unset flag.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID,      &kInvoiceID, &kInvoiceTitle, &kInvoiceTypes, &kPayStatuses,
                                       &kStartTime, &kEndTime,   &kPage,         &kPageSize};

constexpr std::string_view kLong = R"(List the invoices of a Business Center.

Required:
  --bc-id           Business Center ID
  --invoice-types   RECON, CREDIT, AUTO_PAY (AUTO_PAY can only be given alone)

Optional:
  --invoice-id      Only this invoice
  --invoice-title   Filter by invoice title
  --pay-statuses    UNPAID, PAID, PARTIAL_PAID, NO_NEED
  --start-time      YYYY-MM-DD HH:MM:SS; give --start-time and --end-time as a pair
  --end-time        YYYY-MM-DD HH:MM:SS
  --page            Page number (default 1)
  --page-size       Page size 1-50 (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center. Download
one invoice with 'qzcli bc invoice download'.

Example:
  qzcli bc invoice get --bc-id=7000000000000000001 --invoice-types=RECON,CREDIT --pay-statuses=UNPAID)";

// Builds the request inline from all nine flags and returns GetInvoice's result without inspecting
// it. Any error therefore reaches cli::Answered unchanged.
Result<core::Answer<api::bc::InvoiceGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::GetInvoice(s.client, {.BcID = ctx.str(kBcID),
                                        .InvoiceID = ctx.str(kInvoiceID),
                                        .InvoiceTitle = ctx.str(kInvoiceTitle),
                                        .InvoiceTypes = ctx.list(kInvoiceTypes),
                                        .PayStatuses = ctx.list(kPayStatuses),
                                        .StartTime = ctx.str(kStartTime),
                                        .EndTime = ctx.str(kEndTime),
                                        .Page = ctx.integer(kPage),
                                        .PageSize = ctx.integer(kPageSize)});
}

// Paging::Total selects the total-style page footer. The returned status of PrintList becomes the
// command's status.
Status human(const api::bc::InvoiceGetResponse& resp) {
  return output::PrintList(
      resp.list, "no invoices found", output::Page(resp.page_info, output::Paging::Total), [&](const auto& inv) {
        // Amounts use %.2f, so an amount of 1234.5 with currency USD appears as 'amount=1234.50
        // USD'. The due date and the status strings print exactly as received.
        gofmt::outf("%s  %s  type=%s status=%s pay=%s amount=%.2f %s unpaid=%.2f due=%s\n", inv.invoice_id,
                    inv.serial_number, inv.invoice_type, inv.status, inv.pay_status, inv.amount, inv.currency_code,
                    inv.unpaid_amount, inv.due_date);
      });
}

}  // namespace invoice_get

QZ_COMMAND(invoiceGetCmd, {
    .use = "get",
    .short_help = "List invoices of a BC (GET /bc/invoice/get/)",
    .long_help = invoice_get::kLong,
    .flags = invoice_get::kFlags,
    .run = cli::Answered<invoice_get::call, invoice_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
