/*
 * Lists the invoice download tasks of a Business Center page by page. call forwards the bc id and
 * the two paging values to api::bc::ListInvoiceTask, and cli::Answered is given call and human.
 * human prints one line per task through output::PrintList, or the 'no invoice download tasks
 * under this BC' hint for an empty list.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace invoice_task_list {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// Page and page size are passed as ctx.integer returns them. The default and the 1-50 range given
// in the usage are not applied here.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the asynchronous invoice and billing-report download tasks of a Business Center,
with their download addresses.

Required:
  --bc-id       Business Center ID

Optional:
  --page        Page number (default 1)
  --page-size   Page size 1-50 (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc task list --bc-id=7000000000000000001 --page-size=50)";

// The result of ListInvoiceTask is returned untouched, so errors surface through cli::Answered.
Result<core::Answer<api::bc::ListInvoiceTaskResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::ListInvoiceTask(
      s.client, {.BcID = ctx.str(kBcID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)});
}

// output::Page is built here from page_info alone, so the paging style is Page's default rather
// than the Paging::Total used by invoice get and member get.
Status human(const api::bc::ListInvoiceTaskResponse& resp) {
  return output::PrintList(resp.list, "no invoice download tasks under this BC", output::Page(resp.page_info),
                           [&](const auto& t) {
                             // Six fields are printed per task with the url last. The times and
                             // the url are shown exactly as the response holds them, including for
                             // tasks that have not finished.
                             gofmt::outf("%s  type=%s  status=%s  created=%s  updated=%s  url=%s\n", t.task_id,
                                         t.download_type, t.status, t.create_time, t.update_time, t.download_url);
                           });
}

}  // namespace invoice_task_list

QZ_COMMAND(invoiceTaskListCmd, {
    .use = "list",
    .short_help = "List asynchronous invoice download tasks (GET /bc/invoice/task/list/)",
    .long_help = invoice_task_list::kLong,
    .flags = invoice_task_list::kFlags,
    .run = cli::Answered<invoice_task_list::call, invoice_task_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
