/*
 * Lists the feeds of a catalog, either all of them or the one named by --feed-id. call forwards
 * the IDs to GetFeeds. human prints one summary line per feed, followed by a schedule line when
 * the feed carries update settings.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace feed_get {

// Not required, so call passes whatever ctx.str returns for it to GetFeeds, possibly an empty
// string; the usage says an omitted ID asks for all feeds.
constexpr cli::Flag kFeedID{.name = "feed-id", .usage = "Single feed ID; if omitted, all feeds"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kFeedID};

constexpr std::string_view kLong = R"(Get the feeds of a catalog: one feed with --feed-id, else all of them.

Each feed carries feed_id, feed_name, status (ON/OFF), last_update_param (its schedule),
next_update_time and number_of_products.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID

Optional:
  --feed-id      One feed only

Example:
  qzcli catalog feed get --bc-id=B --catalog-id=C --human)";

Result<core::Answer<api::catalog::FeedGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetFeeds(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired), ctx.str(kFeedID));
}

Status human(const api::catalog::FeedGetResponse& resp) {
  const auto& feeds = resp.feed_list;
  if (feeds.empty()) io::errln("no feeds in this catalog");
  for (const auto& f : feeds) {
    // Truncate(…, 30) bounds the name and %-30s pads it to at least 30 columns, so the status,
    // next and products columns line up; a 12-character name gets 18 trailing spaces.
    gofmt::outf("%s  %-30s  status=%s  next=%s  products=%d\n", f.feed_id, output::Truncate(f.feed_name, 30), f.status,
                f.next_update_time, f.number_of_products);
    // last_update_param is tested for presence and dereferenced only inside the branch, so feeds
    // without a schedule get just the summary line.
    if (const auto& p = f.last_update_param)
      gofmt::outf("  schedule: mode=%s interval_type=%s tz=%s uri=%s\n", p->update_mode, p->interval_type, p->timezone,
                  p->uri);
  }
  return {};
}

}  // namespace feed_get

QZ_COMMAND(feedGetCmd, {
    .use = "get",
    .short_help = "Get feeds for a catalog (GET /catalog/feed/get/)",
    .long_help = feed_get::kLong,
    .flags = feed_get::kFlags,
    .run = cli::Answered<feed_get::call, feed_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
