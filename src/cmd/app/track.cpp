/*
 * Reports one app event built from a JSON body. run hands everything to cli::runEventReport. It
 * passes kReport, which holds the body key a flag may override, the local validator
 * ValidateTrackBody and the message for a reported event, together with api::app::Track as the
 * call to make.
 */
#include "api/app/app.hpp"
#include "cli/event_report.hpp"
#include "cmd/app/flags.hpp"

namespace qz::cmd::app {

namespace track {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kQuazelAppID, &cli::kDryRun};
// Maps the body key quazel_app_id to the --quazel-app-id flag. Per the help text, the flag takes
// priority over a value already in the body.
constexpr cli::EventOverride kOverrides[] = {{"quazel_app_id", &kQuazelAppID}};
constexpr cli::EventReport kReport{
    .overrides = kOverrides, .validate = api::app::ValidateTrackBody, .reported = "event reported"};

constexpr std::string_view kLong = R"(Report a single App event (e.g. INSTALLAPP or PURCHASE) through the Events API 1.0.

The body is deeply nested (app, device, user, library, ad and location context), so it is
given whole as JSON:
  --body='{...}'            inline
  --body=-                  from stdin
  --body-from-file=PATH     from a file

Flag overrides (priority: flag > body):
  --quazel-app-id   body.quazel_app_id. This is the platform's app ID, NOT the advertiser ID.

  --dry-run   Print the merged body and exit; do not call API

Using the events endpoints means agreeing to the platform's business data terms.

Required body fields: quazel_app_id and context, with at least context.app.id (only the two
top-level keys are validated locally). Personal data is sent as given: hash it yourself.

Example body (event.json):
  {
    "quazel_app_id": "7000000000000000001",
    "event": "PURCHASE",
    "timestamp": "2025-03-01T12:00:00Z",
    "context": {
      "app": {"id": "com.example.app", "name": "Example", "version": "1.0.0"},
      "device": {"platform": "ANDROID", "gaid": "00000000-0000-0000-0000-000000000000"},
      "user": {"email": "<sha256 of lower-cased email>"},
      "ad": {"callback": "qzclid_value"}
    },
    "properties": {"currency": "USD", "value": 9.99}
  }

Example:
  qzcli app track --body-from-file=event.json --dry-run)";

// run passes ctx, kReport and api::app::Track straight to runEventReport and returns its status
// unchanged.
Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::app::Track); }

}  // namespace track

// Registered with Access::Client, unlike the other app commands, which use Access::Advertiser.
QZ_COMMAND(trackCmd, {
    .use = "track",
    .short_help = "Report a single App event (POST /app/track/)",
    .long_help = track::kLong,
    .flags = track::kFlags,
    .run = track::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::app
