/*
 * Reads the state of one invoice download task. call sends the two required ids to
 * api::bc::GetInvoiceTask, and cli::Answered pairs it with human for printing. human writes status
 * and download_url on one stdout line and adds error_msg on stderr only when the response carries
 * one.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace invoice_task_get {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID from 'bc task create'", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kTaskID};

constexpr std::string_view kLong = R"(Get the state of an asynchronous invoice or billing-report download task.

Required:
  --bc-id     Business Center ID
  --task-id   Task ID returned by 'qzcli bc task create'

States: FAILED, CREATED, RUNNING, SUCCEED, POLLING. Once the state is SUCCEED, download_url
leads to the file (fetch it with any HTTP client). A task that failed on the platform shows its
error_msg. The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc task get --bc-id=7000000000000000001 --task-id=123456)";

// Both ids are copied as read and the API result is returned without inspection.
Result<core::Answer<api::bc::GetInvoiceTaskResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::GetInvoiceTask(s.client, {.BcID = ctx.str(kBcID), .TaskID = ctx.str(kTaskID)});
}

// download_url is printed whatever the status, as an empty value when none came back.
Status human(const api::bc::GetInvoiceTaskResponse& r) {
  gofmt::outf("status=%s  download_url=%s\n", r.status, r.download_url);
  // An empty error_msg prints nothing. A non-empty one goes to stderr so that stdout keeps the
  // single status line.
  if (!r.error_msg.empty()) gofmt::errf("error_msg: %s\n", r.error_msg);
  return {};
}

}  // namespace invoice_task_get

QZ_COMMAND(invoiceTaskGetCmd, {
    .use = "get",
    .short_help = "Get an asynchronous invoice download task status (GET /bc/invoice/task/get/)",
    .long_help = invoice_task_get::kLong,
    .flags = invoice_task_get::kFlags,
    .run = cli::Answered<invoice_task_get::call, invoice_task_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
