/*
 * Defines `app batch`, which reports many App events in one request. The whole run is delegated to
 * cli::runEventReport with kReport. kReport maps the body key quazel_app_id to its flag and takes
 * its validation from the API layer. It also supplies the success text and the per-line formats
 * for partial failures. The API call api::app::Batch is passed in last.
 */
#include "api/app/app.hpp"
#include "cli/event_report.hpp"
#include "cmd/app/flags.hpp"

namespace qz::cmd::app {

namespace batch {

// The shared body and dry-run flags come from the cli layer, while the app id flag comes from
// flags.hpp.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kQuazelAppID, &cli::kDryRun};
// Each override pairs a body key with the flag whose value is placed over it, so a given
// --quazel-app-id replaces body.quazel_app_id.
constexpr cli::EventOverride kOverrides[] = {{"quazel_app_id", &kQuazelAppID}};
// Printf formats: the first takes the failed-event count and the second an index and an error
// message per failed event.
constexpr cli::BatchLines kLines{.partial = "partial failure: %d failed events\n", .entry = "idx=%d  error=%s\n"};
constexpr cli::EventReport kReport{.overrides = kOverrides,
                                   .validate = api::app::ValidateBatchBody,
                                   .reported = "batch reported",
                                   .batch = &kLines};

constexpr std::string_view kLong = R"(Report up to 1000 App events in one request.

The body holds quazel_app_id and batch, an array of event objects each with its own context.
It is given whole as JSON:
  --body='{...}'            inline
  --body=-                  from stdin
  --body-from-file=PATH     from a file

Flag overrides (priority: flag > body):
  --quazel-app-id   body.quazel_app_id (the platform's app ID, NOT the advertiser ID)

  --dry-run   Print the merged body and exit; do not call API

Required body fields (validated locally before sending): quazel_app_id, batch

A request with more than 1000 events is rejected whole by the platform. Partial failures come
back with code 20001: the correct events are accepted and the incorrect ones dropped.

Example:
  qzcli app batch --body-from-file=events.json --quazel-app-id=7000000000000000001 --dry-run)";

// runEventReport receives the report description and the API function; this command adds no logic
// of its own.
Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::app::Batch); }

}  // namespace batch

QZ_COMMAND(batchCmd, {
    .use = "batch",
    .short_help = "Report App events in bulk (POST /app/batch/)",
    .long_help = batch::kLong,
    .flags = batch::kFlags,
    .run = batch::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::app
