/*
 * Deletes one feed of a catalog. build turns the three required flags into a FeedDeleteRequest and
 * validates it. cli::Requested then sends the request through DeleteFeed and hands both the
 * request and the response to human. The shared kDryBodyOnly form governs the dry run.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace feed_delete {

constexpr cli::Flag kFeedID{.name = "feed-id", .usage = "Feed ID to delete (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kFeedID, &kDryRunBodyOnly};

constexpr std::string_view kLong = R"(Delete a feed of a catalog.

Deletion is destructive and irreversible: products uploaded under the feed lose their
attachment to it.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID
  --feed-id      Feed ID

Example:
  qzcli catalog feed delete --bc-id=B --catalog-id=C --feed-id=F --dry-run)";

Result<api::catalog::FeedDeleteRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::catalog::FeedDeleteRequest req{
      .bc_id = ctx.str(kBcIDRequired), .catalog_id = ctx.str(kCatalogIDRequired), .feed_id = ctx.str(kFeedID)};
  // QZ_TRY returns the Validate error from build, so an invalid request stops here and DeleteFeed
  // is never reached.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::catalog::FeedDeleteRequest& req, const api::catalog::FeedDeleteResponse& resp) {
  // The confirmation uses the requested feed_id, so it prints even when the response carries none.
  // The response's ID line is added only when that field is non-empty.
  gofmt::errf("feed deleted: %s\n", req.feed_id);
  if (!resp.feed_id.empty()) gofmt::outf("feed_id=%s\n", resp.feed_id.bytes);
  return {};
}

}  // namespace feed_delete

QZ_COMMAND(feedDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a feed (POST /catalog/feed/delete/)",
    .long_help = feed_delete::kLong,
    .flags = feed_delete::kFlags,
    .run = cli::Requested<feed_delete::build, api::catalog::DeleteFeed, feed_delete::human, kDryBodyOnly>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
