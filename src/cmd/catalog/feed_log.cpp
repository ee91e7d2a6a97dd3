/*
 * Reads the operation log of a feed. call forwards the three required IDs to GetFeedLog. human
 * prints one line per entry with its time window and, when present, the process status and the
 * add, update, remove, error and warn counts.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace feed_log {

constexpr cli::Flag kFeedID{.name = "feed-id", .usage = "Feed ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kFeedID};

constexpr std::string_view kLong = R"(Get the log of a feed: its last 10 operations, each with add, update, remove,
error and warn counts and its start and end times. Use it to find out why an upload or a
scheduled run did not produce the expected products.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID
  --feed-id      Feed ID

Example:
  qzcli catalog feed log --bc-id=B --catalog-id=C --feed-id=F --human)";

Result<core::Answer<api::catalog::FeedLogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetFeedLog(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired), ctx.str(kFeedID));
}

Status human(const api::catalog::FeedLogResponse& resp) {
  const auto& logs = resp.feed_logs;
  if (logs.empty()) io::errln("no log entries for this feed");
  for (const auto& e : logs) {
    // Time() may return nothing. A default FeedUpdateTime then stands in so the line still prints,
    // with the default start and end values around the "..".
    const api::catalog::FeedUpdateTime t = e.Time() ? *e.Time() : api::catalog::FeedUpdateTime{};
    // Entries without a status still get a line with their time window and an empty status column,
    // so every log entry appears in the output.
    if (const auto* st = e.Status())
      gofmt::outf("%s..%s  %s  add=%d update=%d remove=%d error=%d warn=%d\n", t.start_time, t.end_time,
                  st->process_status, st->add_count, st->update_count, st->remove_count, st->error_count,
                  st->warn_count);
    else
      gofmt::outf("%s..%s  %s\n", t.start_time, t.end_time, "");
  }
  return {};
}

}  // namespace feed_log

QZ_COMMAND(feedLogCmd, {
    .use = "log",
    .short_help = "Get the log of a feed (GET /catalog/feed/log/)",
    .long_help = feed_log::kLong,
    .flags = feed_log::kFlags,
    .run = cli::Answered<feed_log::call, feed_log::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
