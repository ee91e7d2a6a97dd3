/*
 * Registers the "create" leaf under "auvana adgroup", which creates an ad group from a JSON body.
 * run passes cli::runBody the rules in kRules, one override that maps --campaign-id onto
 * campaign_id, the CreateAdgroup call and human. Besides the required fields, kRules hands runBody
 * the request-ID flag and the operation-status flag, so those two settings are handled by the
 * shared body runner rather than in this file.
 */
#include "api/auvana/auvana.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace adgroup_create {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID (overrides body's campaign_id)"};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE / DISABLE. Defaults to DISABLE for safety"};
// kRequestID comes from common.hpp. It is listed here and also referenced from kRules, so both
// refer to the same flag object.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kCampaignID,
                                       &kRequestID, &kOperationStatus,   &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an Upgraded Auvana Ad Group.

The body has 80+ fields with deep nesting (targeting_spec etc.), so it is given whole as JSON;
the essential flags override the matching keys.

Body sources (pick one):
  --body='{...}'          Inline JSON literal
  --body=-                Read JSON from stdin (or pipe)
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id      Global flag, always overrides
  --campaign-id        Override body's campaign_id
  --request-id         Idempotency key; generated from the current time in nanoseconds when absent
  --operation-status   ENABLE / DISABLE. Defaults to DISABLE for safety (override Quazel's ENABLE default)

Use --dry-run to print the merged body and exit without calling the API.

Account-level minimums (such as the minimum daily budget) are enforced by Quazel; when a request
is rejected, retry with the minimum suggested in the error message.

Example (Android APP_INSTALL with automatic targeting):
  cat > adgroup.json <<'JSON'
  {
    "adgroup_name": "qzcli_test_adgroup",
    "app_id": "7000000000000000000",
    "promotion_type": "APP_ANDROID",
    "optimization_goal": "INSTALL",
    "bid_type": "BID_TYPE_NO_BID",
    "billing_event": "OCPM",
    "schedule_type": "SCHEDULE_START_END",
    "schedule_start_time": "2026-06-01 00:00:00",
    "schedule_end_time": "2026-06-30 00:00:00",
    "targeting_optimization_mode": "AUTOMATIC",
    "targeting_spec": {
      "location_ids": ["6252001"],
      "nvo_audience_age": "OVER_EIGHTEEN",
      "operating_systems": ["ANDROID"]
    }
  }
  JSON
  qzcli auvana adgroup create --body-from-file=adgroup.json --campaign-id=123 --dry-run)";

// disableByDefault points at --operation-status. The help text says this flag defaults to DISABLE
// when not given, so a new ad group is created paused unless ENABLE is passed.
constexpr cli::BodyRules kRules{.required = api::auvana::adgroupRequiredFields,
                                .requestID = &kRequestID,
                                .disableByDefault = &kOperationStatus};

// Prints the new ID to stderr as a confirmation and a one-line summary to stdout, so stdout stays
// parseable when piped.
Status human(const api::auvana::AdgroupSummary& g) {
  gofmt::errf("adgroup created: %s\n", g.adgroup_id);
  gofmt::outf("%s  %s  status=%s  promotion=%s  goal=%s\n", g.adgroup_id, g.adgroup_name, g.operation_status,
              g.promotion_type, g.optimization_goal);
  return {};
}

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {body::text("campaign_id", ctx.str(kCampaignID))}, api::auvana::CreateAdgroup,
                      human);
}

}  // namespace adgroup_create

QZ_COMMAND(adgroupCreateCmd, {
    .use = "create",
    .short_help = "Create a Auvana adgroup (POST /auvana/adgroup/create/)",
    .long_help = adgroup_create::kLong,
    .flags = adgroup_create::kFlags,
    .run = adgroup_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
