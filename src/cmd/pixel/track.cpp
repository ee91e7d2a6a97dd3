/*
 * Reports one Web Event, given as a JSON body, to a pixel (`pixel track`). run hands
 * api::pixel::Track and an EventReport to the shared runEventReport helper. The report carries
 * three flag-to-body overrides, the ValidateTrackBody check and the success text.
 */
#include "api/pixel/pixel.hpp"
#include "cli/event_report.hpp"

namespace qz::cmd::pixel {

namespace track {

constexpr cli::Flag kPixelCode{.name = "pixel-code", .usage = "Pixel code (overrides body's pixel_code)"};
constexpr cli::Flag kEvent{.name = "event", .usage = "Event name, standard or custom (overrides body's event)"};
// The help calls event_id the deduplication key.
constexpr cli::Flag kEventID{.name = "event-id", .usage = "Event ID for deduplication (overrides body's event_id)"};
// Uses the same shared body, body-from-file and dry-run flags as batch, plus three local
// overrides.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kPixelCode, &kEvent, &kEventID,
                                       &cli::kDryRun};

constexpr std::string_view kLong = R"(Report a single Web Event to a pixel through Events API 1.0 (POST /pixel/track/).

The event body is deeply nested (context.ad / context.page / context.user, properties.contents),
so it is given whole as JSON.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --pixel-code   Pixel code
  --event        Event name (standard or custom)
  --event-id     Event ID, the deduplication key

Required top-level fields (validated locally before sending):
  pixel_code, event, context

Personal data (e-mail, phone, external_id) is sent exactly as given: hash it with SHA-256
before putting it into the body. Needs the access token only, no advertiser id.

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli pixel track --pixel-code=CODE123 --event=CompletePayment --event-id=order-1001 --body='{
    "timestamp": "2025-01-01T00:00:00Z",
    "context": {
      "ad": {"callback": "qzclid_value"},
      "page": {"url": "https://shop.example.com/checkout"},
      "user": {"email": "<sha256 of the lower-cased e-mail>"}
    },
    "properties": {"currency": "USD", "value": 19.99,
                   "contents": [{"price": 19.99, "quantity": 1, "content_id": "sku-1"}]}
  }')";

// Each pair maps a top-level body key to the flag that replaces it, and the help gives the flag
// priority; e.g. --event=CompletePayment replaces the body's event.
constexpr cli::EventOverride kOverrides[] = {{"pixel_code", &kPixelCode}, {"event", &kEvent}, {"event_id", &kEventID}};
// advertiserIntoBody is left unset, unlike event create and update, which matches the help's note
// that no advertiser id is needed.
constexpr cli::EventReport kReport{
    .overrides = kOverrides, .validate = api::pixel::ValidateTrackBody, .reported = "event reported"};

Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::pixel::Track); }

}  // namespace track

// Client access, the same as batch: only the access token is required.
QZ_COMMAND(trackCmd, {
    .use = "track",
    .short_help = "Report a single Web Event (POST /pixel/track/)",
    .long_help = track::kLong,
    .flags = track::kFlags,
    .run = track::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::pixel
