/*
 * Starts an asynchronous CSV download of a catalog's product diagnostics. build copies the
 * catalog, Business Center, feed, language and issue flags into a ProductTaskCreateRequest.
 * cli::Requested joins build with api::diagnostic::CreateProductTask, human and the kDry form. The
 * printed task_id is what product-task get polls with.
 */
#include "api/diagnostic/diagnostic.hpp"
#include "cmd/diagnostic/diagnostic.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::diagnostic {

namespace product_task_create {

// Per the usage text, an empty value means the catalog's default feed, and ALL covers every feed.
constexpr cli::Flag kFeedID{.name = "feed-id", .usage = "Feed ID (ALL for all feeds; default: the catalog's default feed)"};
constexpr cli::Flag kLang{.name = "lang", .usage = "Language for diagnostic info (default en)"};
// When left empty, the help says the task covers all detected issues.
constexpr cli::Flag kIssueID{.name = "issue-id", .usage = "Restrict to a single downloadable issue ID (e.g. 1101, 2002, 4003)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kCatalogID, &kBcID, &kFeedID, &kLang, &kIssueID, &kDryRun};

constexpr std::string_view kLong = R"(Create an asynchronous download task for the product diagnostics of a catalog.
The task prepares a CSV file with, for each issue: product_id, sku_id (or hotel_id,
flight_id or destination_id), title, issue_title, issue_level and source (the feed name).

After creation, poll the status with:
  qzcli diagnostic catalog product-task get --task-id=...

Required:
  --catalog-id   Catalog ID
  --bc-id        Business Center ID

Optional:
  --feed-id      Feed ID. ALL: all feeds. Default: the catalog's default feed.
  --lang         Language of the diagnostic info: en, zh, ja and others (default en)
  --issue-id     Restrict the task to one downloadable issue ID (e.g. 1101, 2002, 4003; see the
                 platform's documentation). Without it the task covers all detected issues.
  --dry-run      Print the body without calling the API

Example:
  qzcli diagnostic catalog product-task create --bc-id=BC_ID --catalog-id=CATALOG_ID --feed-id=ALL)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

// Unlike the delete and update builders, this one returns the request directly, with no Result and
// no Validate. It also ignores the session, since the request takes no advertiser ID.
api::diagnostic::ProductTaskCreateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {
      .catalog_id = ctx.str(kCatalogID),
      .bc_id = ctx.str(kBcID),
      .feed_id = ctx.str(kFeedID),
      .lang = ctx.str(kLang),
      .issue_id = ctx.str(kIssueID),
  };
}

// The status note goes to io::errln, and only task_id=<id> goes through outf, so that line can be
// passed on to product-task get --task-id.
Status human(const api::diagnostic::ProductTaskCreateRequest&, const api::diagnostic::ProductTaskCreateResponse& resp) {
  io::errln("task created");
  gofmt::outf("task_id=%s\n", resp.task_id);
  return {};
}

}  // namespace product_task_create

QZ_COMMAND(productTaskCreateCmd, {
    .use = "create",
    .short_help =
        "Create an async download task for catalog product diagnostics (POST /diagnostic/catalog/product/task/create/)",
    .long_help = product_task_create::kLong,
    .flags = product_task_create::kFlags,
    .run = cli::Requested<product_task_create::build, api::diagnostic::CreateProductTask, product_task_create::human,
                          product_task_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::diagnostic
