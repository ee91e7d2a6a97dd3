/*
 * Adds a list of Pixel Event definitions to one pixel from a JSON body (`pixel event create`). Its
 * EventReport has the shared runEventReport helper write the advertiser into the body and apply
 * --pixel-id over the body's pixel_id. The helper then checks the merged body with
 * ValidateEventCreateBody before calling api::pixel::CreateEvent.
 */
#include "api/pixel/pixel.hpp"
#include "cli/event_report.hpp"

namespace qz::cmd::pixel {

namespace event_create {

// Required even though the body may carry pixel_id, so every run names its pixel on the command
// line.
constexpr cli::Flag kPixelID{.name = "pixel-id", .usage = "Pixel ID (overrides body's pixel_id)", .required = true};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kPixelID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create Pixel Events under a pixel, several at once (POST /pixel/event/create/).

The body holds pixel_events, a list of event definitions. Every entry needs an event_type, and
each of its rules needs trigger, operator, value and variable; those nested fields are checked
by the platform.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides the body's advertiser_id
  --pixel-id        Pixel to add the events to (required)

Required fields (validated locally before sending):
  advertiser_id, pixel_id, pixel_events

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli pixel event create --pixel-id=123 --body='{
    "pixel_events": [{
      "event_type": "ADD_TO_CART",
      "event_name": "Add to cart",
      "currency": "USD",
      "currency_value": "5.50",
      "statistic_type": "EVERY_TIME",
      "rules": [{"trigger": "TRIGGERTYPE_PAGEVIEW", "operator": "OPERATORTYPE_CONTAINS",
                 "variable": "PAGE_PATH", "value": "/cart"}]
    }]
  }')";

constexpr cli::EventOverride kOverrides[] = {{"pixel_id", &kPixelID}};
// advertiserIntoBody is set here but not for batch or track; the help says the global advertiser
// id always overrides the body's advertiser_id, a field the validator requires.
constexpr cli::EventReport kReport{.advertiserIntoBody = true,
                                   .overrides = kOverrides,
                                   .validate = api::pixel::ValidateEventCreateBody,
                                   .reported = "pixel events created"};

Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::pixel::CreateEvent); }

}  // namespace event_create

// Sits inside the event group, so its use name "create" does not clash with pixel create.
QZ_COMMAND(eventCreateCmd, {
    .use = "create",
    .short_help = "Create Pixel Events under a pixel (POST /pixel/event/create/)",
    .long_help = event_create::kLong,
    .flags = event_create::kFlags,
    .run = event_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
