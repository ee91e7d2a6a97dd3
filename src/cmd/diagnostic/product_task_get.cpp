/*
 * Defines the product-task get command, which polls a catalog product diagnostic download task.
 * call takes the catalog, business center and task IDs from the flags and sends the lookup through
 * the session client; human prints the reply. The command table joins the two through
 * cli::Answered and gives the command client access.
 */
#include "api/diagnostic/diagnostic.hpp"
#include "cmd/diagnostic/diagnostic.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::diagnostic {

namespace product_task_get {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID returned by product-task create (required)", .required = true};
// All three IDs together name one task; the long help asks for the catalog and business center
// used when the task was created.
constexpr const cli::Flag* kFlags[] = {&kCatalogID, &kBcID, &kTaskID};

constexpr std::string_view kLong = R"(Poll the status of a catalog product diagnostic download task.
When status is SUCCEED, diagnostic_file_url holds the CSV download URL (it does not expire).
The file is not downloaded: fetch the URL yourself.

Required:
  --catalog-id   Catalog ID used at creation
  --bc-id        Business Center ID used at creation
  --task-id      Task ID returned by product-task create

Status values: SUCCEED, PROCESSING, FAILED

Example:
  qzcli diagnostic catalog product-task get --bc-id=BC_ID --catalog-id=CATALOG_ID --task-id=TASK_ID --human)";

Result<core::Answer<api::diagnostic::ProductTaskGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::diagnostic::GetProductTask(
      s.client, {.CatalogID = ctx.str(kCatalogID), .BcID = ctx.str(kBcID), .TaskID = ctx.str(kTaskID)});
}

// The status goes out through errf and the URL through outln, so the outln output carries the bare
// URL alone. An empty URL prints nothing, so an unfinished task yields only the status line.
Status human(const api::diagnostic::ProductTaskGetResponse& resp) {
  gofmt::errf("status=%s\n", resp.status);
  if (!resp.diagnostic_file_url.empty()) io::outln(resp.diagnostic_file_url);
  return {};
}

}  // namespace product_task_get

QZ_COMMAND(productTaskGetCmd, {
    .use = "get",
    .short_help = "Download async catalog product diagnostic info (GET /diagnostic/catalog/product/task/get/)",
    .long_help = product_task_get::kLong,
    .flags = product_task_get::kFlags,
    .run = cli::Answered<product_task_get::call, product_task_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::diagnostic
