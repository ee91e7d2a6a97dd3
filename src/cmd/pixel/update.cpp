/*
 * Changes a pixel's name and advanced-matching switches (`pixel update`); the body is optional.
 * run gives api::pixel::Update and an EventReport to runEventReport. The report has it write the
 * session's advertiser into the body, apply --pixel-id and --pixel-name, and check the merged body
 * with ValidateUpdateBody.
 */
#include "api/pixel/pixel.hpp"
#include "cli/event_report.hpp"

namespace qz::cmd::pixel {

namespace update {

constexpr cli::Flag kPixelID{.name = "pixel-id", .usage = "Pixel ID (overrides body's pixel_id)", .required = true};
// Not required, yet the help lists pixel_name as validated, so it must come from this flag or from
// the body.
constexpr cli::Flag kPixelName{.name = "pixel-name", .usage = "New pixel name; set whenever given (\"\" keeps the name unchanged)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kPixelID, &kPixelName, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update a pixel's name and advanced-matching switches (POST /pixel/update/).

The body is optional; it carries the switches, e.g. automatic_advanced_matching_fields.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides the body's advertiser_id
  --pixel-id        Pixel to update (required)
  --pixel-name      New name, at most 40 characters, no emoji. Set whenever the flag is given:
                    --pixel-name="" sends "" and keeps the name unchanged

Required fields (validated locally before sending):
  advertiser_id, pixel_id, pixel_name (present in the body or given by --pixel-name)

Use --dry-run to print the merged body and exit without calling the API.

Example (turn on automatic matching of e-mail and phone):
  qzcli pixel update --pixel-id=123 --pixel-name="" --body='{
    "automatic_advanced_matching_fields": {"email": true, "phone_number": true}
  }')";

// The third member, set only on pixel_name, marks it as applied whenever given, as the flag's
// usage says; so --pixel-name="" sends an empty name, which the help says keeps the name
// unchanged.
constexpr cli::EventOverride kOverrides[] = {{"pixel_id", &kPixelID}, {"pixel_name", &kPixelName, true}};
constexpr cli::EventReport kReport{.advertiserIntoBody = true,
                                   .overrides = kOverrides,
                                   .validate = api::pixel::ValidateUpdateBody,
                                   .reported = "pixel updated"};

Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::pixel::Update); }

}  // namespace update

// Advertiser access matches advertiserIntoBody in the report.
QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update a pixel (POST /pixel/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
