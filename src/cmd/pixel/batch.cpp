/*
 * Reports a whole JSON batch of Web Events to one pixel (`pixel batch`). The flags, the body
 * validator, the success text and the batch result lines are packed into one EventReport. run
 * hands that report, with api::pixel::Batch, to the shared runEventReport helper.
 */
#include "api/pixel/pixel.hpp"
#include "cli/event_report.hpp"

namespace qz::cmd::pixel {

namespace batch {

constexpr cli::Flag kPixelCode{.name = "pixel-code", .usage = "Pixel code (overrides body's pixel_code)"};
// The body, body-from-file and dry-run flags are the shared cli ones; only --pixel-code is local
// to this command.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kPixelCode, &cli::kDryRun};

constexpr std::string_view kLong = R"(Report Web Events to one pixel in bulk (POST /pixel/batch/).

The body holds pixel_code and batch, a list of events, each with its own context.user and
properties.contents, so it is given whole as JSON.
Up to 1000 events per request.
Requests with more than 1000 events are rejected entirely.
When only some entries are rejected, the response carries partial_failure with
failed_events[] (order_in_batch and error of each rejected entry).

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --pixel-code   Pixel code

Required top-level fields (validated locally before sending):
  pixel_code, batch

Personal data is sent exactly as given: hash it with SHA-256 before putting it into the body.
Needs the access token only, no advertiser id.

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli pixel batch --pixel-code=CODE123 --body-from-file=events.json --dry-run)";

// Pairs the body key pixel_code with --pixel-code, the only override here; the help gives the flag
// priority over the body.
constexpr cli::EventOverride kOverrides[] = {{"pixel_code", &kPixelCode}};
// Partial-failure formats: first a count of rejected events, then one line per rejected entry with
// its index and error, e.g. "idx=3  <error>".
constexpr cli::BatchLines kLines{.partial = "partial failure: %d event(s) rejected\n", .entry = "idx=%d  %s\n"};
constexpr cli::EventReport kReport{.overrides = kOverrides,
                                   .validate = api::pixel::ValidateBatchBody,
                                   .reported = "all events reported",
                                   .batch = &kLines};

Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::pixel::Batch); }

}  // namespace batch

// Client access, unlike create's Advertiser, matches the help's note that only the access token is
// needed.
QZ_COMMAND(batchCmd, {
    .use = "batch",
    .short_help = "Report up to 1000 Web Events in bulk (POST /pixel/batch/)",
    .long_help = batch::kLong,
    .flags = batch::kFlags,
    .run = batch::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::pixel
