/*
 * Defines the catalog "log" command, which asks the product log endpoint for the state of one
 * product handling task and prints it. The command's run is cli::Answered built from two
 * functions. call reads the bc, catalog, feed log and language flags and passes them in that order
 * to GetProductLog. human turns the returned response into text lines.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace product_log {

// Of the two flags declared here, only the task ID is required; --language is optional and its
// value is passed on as read.
constexpr cli::Flag kFeedLogID{.name = "feed-log-id", .usage = "Product handling task ID (required)", .required = true};
constexpr cli::Flag kLanguage{.name = "language", .usage = "Message language (default en)"};
// The bc and catalog ID flags are shared required flags from the catalog header, listed before
// this command's own two.
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kFeedLogID, &kLanguage};

constexpr std::string_view kLong = R"(Check the processing status and final results of a product upload or delete task.

The feed_log_id comes from the answers of 'qzcli catalog product file / upload / update /
delete'. process_status is one of WAITING, PROCESSING, SUCCESS and FAILED; the answer lists
the groups of products that were rejected or warned about.

This is a different endpoint from /catalog/feed/log/ (feed history), which uses --feed-id.

Required:
  --bc-id         Business Center ID
  --catalog-id    Catalog ID
  --feed-log-id   Product handling task ID

Optional:
  --language      Message language: en (default), zh-CN, ja-JP, de, es, fr, hi-IN, id, it,
                  ko, ms, ru, th, tr, vi

Example:
  qzcli catalog product log --bc-id=B --catalog-id=C --feed-log-id=L --human)";

Result<core::Answer<api::catalog::ProductLogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetProductLog(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired),
                                     ctx.str(kFeedLogID), ctx.str(kLanguage));
}

Status human(const api::catalog::ProductLogResponse& resp) {
  const api::catalog::ProductFeedLog* task = resp.Log();
  // A missing task is reported on stderr, but an empty Status is still returned, so no log data
  // does not make the command fail.
  if (task == nullptr) {
    io::errln("no log data returned");
    return {};
  }
  // One summary line holds the status text, the five counters, and the start and end times of the
  // task.
  gofmt::outf("status=%s  add=%d  update=%d  delete=%d  err=%d  warn=%d  start=%s  end=%s\n", task->Status1(),
              task->add_count, task->update_count, task->delete_count, task->error_count, task->warn_count,
              task->start_time, task->end_time);
  // Data() may yield null, and then only the summary line is printed; otherwise error groups are
  // listed before warning groups, one line each.
  if (const auto* data = task->Data()) {
    for (const auto& g : data->error_affected_products)
      gofmt::outf("  ERROR field=%s  count=%d  issue=%s\n", g.field, g.affected_product_count, g.issue);
    for (const auto& g : data->warn_affected_products)
      gofmt::outf("  WARN  field=%s  count=%d  issue=%s\n", g.field, g.affected_product_count, g.issue);
  }
  return {};
}

}  // namespace product_log

QZ_COMMAND(productLogCmd, {
    .use = "log",
    .short_help = "Get product handling log (GET /catalog/product/log/)",
    .long_help = product_log::kLong,
    .flags = product_log::kFlags,
    .run = cli::Answered<product_log::call, product_log::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
