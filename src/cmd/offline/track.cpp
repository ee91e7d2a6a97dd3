/*
 * Implements 'offline track'. cli::runEventReport reads the whole JSON body, applies the
 * --event-set-id and --event overrides, validates the body with api::offline::ValidateTrackBody
 * and sends it through api::offline::Track. It is the single-event counterpart of 'offline batch'
 * and shares the same event-report path.
 */
#include "api/offline/offline.hpp"
#include "cli/event_report.hpp"
#include "cmd/offline/flags.hpp"

namespace qz::cmd::offline {

namespace track {

// Not required, because the event name may come from the body instead.
constexpr cli::Flag kEvent{.name = "event", .usage = "Event name, e.g. Purchase, AddToCart (overrides body.event)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kEventSetIDOverride, &kEvent, &cli::kDryRun};
// A given flag replaces the body field it names: with --event=AddToCart, a body carrying
// "event":"Purchase" is sent as AddToCart. Without the flag, the body's value stays.
constexpr cli::EventOverride kOverrides[] = {{"event_set_id", &kEventSetIDOverride}, {"event", &kEvent}};
constexpr cli::EventReport kReport{
    .overrides = kOverrides, .validate = api::offline::ValidateTrackBody, .reported = "event reported"};

constexpr std::string_view kLong = R"(Report a single offline event (e.g. an in-store purchase) into an Offline Event set.

The body is nested (context.user with phone_numbers and emails, properties.contents), so it
is given whole as JSON:
  --body='{...}'            inline
  --body=-                  from stdin
  --body-from-file=PATH     from a file

Flag overrides (priority: flag > body):
  --event-set-id   body.event_set_id
  --event          body.event

Required body fields (validated locally before sending):
  event, event_set_id, context, properties, timestamp

Personal data: phone_numbers and emails in context.user MUST be hashed with SHA-256 by you
before they go into the body; the platform rejects unhashed values and needs at least one of
the two. qzcli sends the body as given and hashes nothing.

  --dry-run   Print the merged body and exit; do not call API

Example body:
  {
    "event_set_id": "7000000000000000001",
    "event": "Purchase",
    "event_id": "order-1001",
    "timestamp": "2025-03-01T12:00:00Z",
    "context": {"user": {"phone_numbers": ["<sha256 of phone>"], "emails": ["<sha256 of email>"]}},
    "properties": {
      "order_id": "1001",
      "contents": [{"price": 19.99, "quantity": 2, "content_id": "sku-1", "content_name": "Mug"}],
      "currency": "USD",
      "value": 39.98,
      "event_channel": "in_store"
    }
  }

Example:
  qzcli offline track --body-from-file=event.json --dry-run)";

// Runs as a plain run function rather than through cli::Answered or cli::Requested, since
// runEventReport handles the whole body path.
Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::offline::Track); }

}  // namespace track

QZ_COMMAND(trackCmd, {
    .use = "track",
    .short_help = "Report a single offline event (POST /offline/track/)",
    .long_help = track::kLong,
    .flags = track::kFlags,
    .run = track::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::offline
