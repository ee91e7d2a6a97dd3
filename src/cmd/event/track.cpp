/*
 * Defines 'event track', which posts a JSON body of events to /event/track/. cli::runEventReport
 * takes the body from --body or --body-from-file. It applies the flag overrides listed in
 * kOverrides and checks the result with api::event::ValidateTrackBody. It then sends it through
 * api::event::Track, reporting with the messages in kReport. The help text puts flags above body
 * values and says validation happens before sending.
 */
#include "api/event/event.hpp"
#include "cli/event_report.hpp"

namespace qz::cmd::event {

namespace track {

// When given, replaces the body's top-level event_source key through kOverrides.
constexpr cli::Flag kEventSource{.name = "event-source", .usage = "web / app / offline / crm (overrides body's event_source)"};
constexpr cli::Flag kEventSourceID{.name = "event-source-id", .usage = "Pixel code, offline event set ID, app ID or CRM event set ID (overrides body's event_source_id)"};
// No advertiser id flag: the call is made with Client access.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kEventSource, &kEventSourceID,
                                       &cli::kDryRun};

constexpr std::string_view kLong = R"(Report App, Web, Offline or CRM events through Events API 2.0 (POST /event/track/).

One endpoint serves every event source. The body names the destination: event_source
(web / app / offline / crm) and event_source_id, which addresses it (a pixel code, an offline
event set ID, an app ID or a CRM event set ID). data is a list of events, each with event,
event_time (seconds since 1970), event_id, user (external_id, ip, user_agent) and properties
(currency, value).

The call needs the access token but no advertiser id.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --event-source      event_source
  --event-source-id   event_source_id

Required top-level fields (validated locally before sending):
  event_source, event_source_id, data (a non-empty array)

Personal data is sent exactly as given: hash it before putting it into the body.

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli event track --event-source=web --event-source-id=CODE123 --body='{
    "data": [{"event": "CompletePayment", "event_time": 1735689600, "event_id": "order-1001",
              "user": {"external_id": "<sha256>", "ip": "203.0.113.7", "user_agent": "Mozilla/5.0"},
              "properties": {"currency": "USD", "value": 19.99}}]
  }')";

// Each pair maps a top-level body key to the flag that overrides it. For example,
// --event-source=web with a body holding "event_source": "app" sends "web".
constexpr cli::EventOverride kOverrides[] = {{"event_source", &kEventSource}, {"event_source_id", &kEventSourceID}};
// reported and out are the messages used after a successful call. The reported text notes that the
// API's data field comes back empty.
constexpr cli::EventReport kReport{.overrides = kOverrides,
                                   .validate = api::event::ValidateTrackBody,
                                   .reported = "event track: OK (data is empty by design; check stderr for errors)",
                                   .out = "ok"};

// The send function is passed separately from kReport, so the same reporting flow can serve other
// event endpoints.
Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::event::Track); }

}  // namespace track

// Client access: per the help text, the call needs the access token but no advertiser id.
QZ_COMMAND(trackCmd, {
    .use = "track",
    .short_help = "Report App/Web/Offline/CRM events (POST /event/track/)",
    .long_help = track::kLong,
    .flags = track::kFlags,
    .run = track::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::event
