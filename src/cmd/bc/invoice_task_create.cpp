/*
 * Creates an asynchronous invoice or billing-report download task. build reads the flags into a
 * CreateInvoiceTaskRequest, attaches a filter object only when some filter flag is set, and runs
 * the request's own Validate before returning. cli::Requested then takes build,
 * api::bc::CreateInvoiceTask, human and kDry. Among these commands it is the only one that
 * declares its own --dry-run flag instead of using cli::kDryRun. human prints a labelled line on
 * stderr and only the bare task id on stdout.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace invoice_task_create {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kDownloadType{.name = "download-type", .usage = "INVOICE_LIST / INVOICE_BATCH / BILLING_REPORT", .required = true};
// Goes into the request itself as invoice_id rather than into the filter. This means it is sent
// even when no filter flag is set, which is the case for a plain BILLING_REPORT call.
constexpr cli::Flag kInvoiceID{.name = "invoice-id", .usage = "Invoice ID (required for BILLING_REPORT, a filter otherwise)"};
constexpr cli::Flag kInvoiceTitle{.name = "invoice-title", .usage = "Filter: invoice title"};
constexpr cli::Flag kSerialNumber{.name = "serial-number", .usage = "Filter: invoice serial number"};
constexpr cli::Flag kBillingGroupID{.name = "billing-group-id", .usage = "Filter: billing group ID"};
constexpr cli::Flag kPayStatuses{.name = "pay-statuses", .kind = FlagKind::StringSlice, .usage = "Filter: UNPAID / PAID / PARTIAL_PAID / NO_NEED"};
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "Filter: issue date from, YYYY-MM-DD (UTC)"};
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "Filter: issue date to, YYYY-MM-DD (UTC)"};
// Copied into the filter like the other filter flags. build itself does not compare it with
// --download-type.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Filter: campaign ID (INVOICE_LIST and INVOICE_BATCH only)"};
// A local Bool flag named dry-run, referenced by kDry in place of the shared cli::kDryRun.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kBcID,        &kDownloadType, &kInvoiceID, &kInvoiceTitle,
                                       &kSerialNumber, &kBillingGroupID, &kPayStatuses, &kStartTime,
                                       &kEndTime,     &kCampaignID,   &kDryRun};

constexpr std::string_view kLong = R"(Create an asynchronous download task for invoices or a billing report.

Download types:
  INVOICE_LIST     a spreadsheet listing up to 100 invoices
  INVOICE_BATCH    a ZIP package of invoice PDFs
  BILLING_REPORT   a spreadsheet of detailed transactions (needs --invoice-id)

Required:
  --bc-id              Business Center ID
  --download-type      INVOICE_LIST, INVOICE_BATCH or BILLING_REPORT

Optional:
  --invoice-id         Required for BILLING_REPORT; a filter for the other two types
  --invoice-title      Filter: invoice title
  --serial-number      Filter: invoice serial number
  --billing-group-id   Filter: billing group ID
  --pay-statuses       Filter: UNPAID, PAID, PARTIAL_PAID, NO_NEED
  --start-time         Filter: issue date from, YYYY-MM-DD (UTC)
  --end-time           Filter: issue date to, YYYY-MM-DD (UTC)
  --campaign-id        Filter: campaign ID (INVOICE_LIST and INVOICE_BATCH only)

Read a BILLING_REPORT task with 'qzcli bc task get'; 'qzcli bc task list' shows the download
addresses of all three types. The caller needs the Finance Manager or Finance Analyst role on
the Business Center. Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc task create --bc-id=7000000000000000001 --download-type=INVOICE_BATCH --start-time=2026-01-01 --end-time=2026-01-31)";

// Only the flag is given. The show function and the style keep whatever cli::DryRunForm defaults
// to.
constexpr cli::DryRunForm kDry{.flag = kDryRun};

// Returns Result so that a Validate failure reaches cli::Requested as an error instead of as a
// request.
Result<api::bc::CreateInvoiceTaskRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::CreateInvoiceTaskRequest req{
      .bc_id = ctx.str(kBcID), .download_type = ctx.str(kDownloadType), .invoice_id = ctx.str(kInvoiceID)};
  // The filter is filled in full first and is moved into the request only if at least one field is
  // non-empty.
  api::bc::CreateInvoiceTaskFilter filter{.invoice_title = ctx.str(kInvoiceTitle),
                                          .serial_number = ctx.str(kSerialNumber),
                                          .billing_group_id = ctx.str(kBillingGroupID),
                                          .pay_statuses = ctx.list(kPayStatuses),
                                          .start_time = ctx.str(kStartTime),
                                          .end_time = ctx.str(kEndTime),
                                          .campaign_id = ctx.str(kCampaignID)};
  // With no filter flag set, req.filtering keeps its default state instead of holding a filter
  // whose fields are all empty. With --serial-number=SN1 alone the test is true, and the whole
  // filter is attached with its other six fields empty.
  if (!filter.invoice_title.empty() || !filter.serial_number.empty() || !filter.billing_group_id.empty() ||
      !filter.pay_statuses.empty() || !filter.start_time.empty() || !filter.end_time.empty() ||
      !filter.campaign_id.empty())
    req.filtering = std::move(filter);
  // Validate runs after the filter decision, so it sees the final request. On failure QZ_TRY
  // returns the error and no request leaves build.
  QZ_TRY(req.Validate());
  return req;
}

// The request argument is unused. task_id is printed twice: with a label on stderr and bare on
// stdout through io::outln, so stdout holds just the id to pass to 'bc task get'.
Status human(const api::bc::CreateInvoiceTaskRequest&, const api::bc::CreateInvoiceTaskResponse& resp) {
  gofmt::errf("task created: id=%s\n", resp.task_id);
  io::outln(resp.task_id);
  return {};
}

}  // namespace invoice_task_create

QZ_COMMAND(invoiceTaskCreateCmd, {
    .use = "create",
    .short_help = "Create an asynchronous invoice/billing-report download task (POST /bc/invoice/task/create/)",
    .long_help = invoice_task_create::kLong,
    .flags = invoice_task_create::kFlags,
    .run = cli::Requested<invoice_task_create::build, api::bc::CreateInvoiceTask, invoice_task_create::human,
                          invoice_task_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
