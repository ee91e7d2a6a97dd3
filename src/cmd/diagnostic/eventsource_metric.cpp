/*
 * Reports the event trends and match rate of an event source bound to a catalog. call sends the
 * shared eventsourceRequest through api::diagnostic::GetEventsourceMetric. human prints one block
 * per available type, each with one line per day of its event details. It takes the same flags as
 * the issue command.
 */
#include "api/diagnostic/diagnostic.hpp"
#include "cmd/diagnostic/diagnostic.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::diagnostic {

namespace eventsource_metric {

constexpr std::string_view kLong = R"(Get the event reception trends, the retargeting-eligible event counts and the catalog
match rate of an event source (APP or PIXEL) bound to a catalog.

Required:
  --bc-id               Business Center ID
  --catalog-id          Catalog ID
  --event-source-type   APP | PIXEL

Conditional (per docs):
  --app-id              when --event-source-type=APP
  --pixel-code          when --event-source-type=PIXEL

Optional:
  --event-type          VIEW_CONTENT | ADD_TO_CART | PURCHASE (default VIEW_CONTENT)
  --time-range          YESTERDAY | LAST_7_DAYS | LAST_30_DAYS (default LAST_7_DAYS)

Available types in the answer:
  EVENT_RECEIVED                            all events received
  EVENT_WITH_CONTENT_ID                     events with content ids
  EVENT_WITH_CONTENT_ID_MATCHING_INVENTORY  events whose content ids match catalog SKUs; its
                                            percentage is the catalog match rate, which should
                                            stay above 90% for good shopping video ads performance

Example:
  qzcli diagnostic catalog eventsource metric --bc-id=BC_ID --catalog-id=CATALOG_ID \
    --event-source-type=APP --app-id=APP_ID --time-range=LAST_30_DAYS --human)";

Result<core::Answer<api::diagnostic::EventsourceMetricResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::diagnostic::GetEventsourceMetric(s.client, eventsourceRequest(ctx));
}

Status human(const api::diagnostic::EventsourceMetricResponse& resp) {
  const auto& list = resp.list;
  // An empty list only adds a note on io::errln; the loop then prints nothing, and the result is
  // still success.
  if (list.empty()) io::errln("no metric data returned");
  for (const auto& m : list) {
    // The header line names the block's available type, such as EVENT_RECEIVED from the help text.
    gofmt::outf("== %s ==\n", m.available_type);
    // count and percentage are printed with %s, so no rounding is done and no percent sign is
    // added here.
    for (const auto& d : m.event_details) gofmt::outf("  %s  count=%s  pct=%s\n", d.date, d.count, d.percentage);
  }
  return {};
}

}  // namespace eventsource_metric

QZ_COMMAND(eventsourceMetricCmd, {
    .use = "metric",
    .short_help = "Get catalog event trends and match rate (GET /diagnostic/catalog/eventsource/metric/)",
    .long_help = eventsource_metric::kLong,
    .flags = kEventsourceFlags,
    .run = cli::Answered<eventsource_metric::call, eventsource_metric::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::diagnostic
