/*
 * Queries per-pixel event counts over a UTC date range (`pixel event-stats`). call builds an
 * EventStatsRequest from the session's advertiser, the two dates and the pixel list, and asks
 * api::pixel::GetEventStats. The Answered template then passes the response to human, which prints
 * one block per pixel.
 */
#include "api/pixel/pixel.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::pixel {

namespace event_stats {

constexpr cli::Flag kStartDate{.name = "start-date", .usage = "First day, YYYY-MM-DD (UTC)", .required = true};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "Last day, YYYY-MM-DD (UTC)", .required = true};
// StringSlice lets --pixel-id be repeated or comma-separated; ctx.list gathers every given id,
// e.g. --pixel-id=123,456 yields two.
constexpr cli::Flag kPixelIDs{.name = "pixel-id", .kind = cli::FlagKind::StringSlice, .usage = "Pixel IDs (repeat or comma-separate; max 10)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kStartDate, &kEndDate, &kPixelIDs};

constexpr std::string_view kLong = R"(Get Pixel Event statistics over a date range (GET /pixel/event/stats/).

Counts per pixel and event type: attributed, preview and total events, the total split into
browser and server events.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --start-date      First day, YYYY-MM-DD, in UTC
  --end-date        Last day, YYYY-MM-DD, in UTC; the range spans at most 30 days
  --pixel-id        Pixel IDs, repeated or comma-separated; at most 10

Dates are in UTC while Events Manager counts in the advertiser's time zone, so its numbers
may differ slightly.

Example:
  qzcli pixel event-stats --start-date=2025-01-01 --end-date=2025-01-07 --pixel-id=123,456)";

// The dates go in as typed, without parsing; the 30-day span and the 10-pixel cap in the help are
// not checked here.
Result<core::Answer<api::pixel::EventStatsResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::pixel::EventStatsRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .DateRange = {.start_date = ctx.str(kStartDate), .end_date = ctx.str(kEndDate)},
      .PixelIDs = ctx.list(kPixelIDs)};
  return api::pixel::GetEventStats(s.client, req);
}

// An empty list is not an error: it prints a notice and returns success.
Status human(const api::pixel::EventStatsResponse& r) {
  if (r.list.empty()) {
    io::errln("no pixel stats returned");
    return {};
  }
  // Each pixel gets a header line, then one indented row per event type, its name padded to 24
  // columns, e.g. "  <type> attributed=2 preview=0 total=5 (browser=3 server=2)".
  for (const auto& item : r.list) {
    gofmt::outf("pixel=%s\n", item.pixel_id);
    for (const auto& row : item.statistics)
      gofmt::outf("  %-24s attributed=%d preview=%d total=%d (browser=%d server=%d)\n", row.EventTypeName(),
                  row.attributed_count, row.preview_count, row.total_count, row.browser_event_total_count,
                  row.server_event_total_count);
  }
  return {};
}

}  // namespace event_stats

QZ_COMMAND(eventStatsCmd, {
    .use = "event-stats",
    .short_help = "Get Pixel Event statistics over a date range (GET /pixel/event/stats/)",
    .long_help = event_stats::kLong,
    .flags = event_stats::kFlags,
    .run = cli::Answered<event_stats::call, event_stats::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
