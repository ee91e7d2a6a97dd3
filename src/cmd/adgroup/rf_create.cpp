/*
 * Defines `adgroup rf create`, which creates a Reach & Frequency ad group from a whole JSON body.
 * The flag list combines the shared cli body, body-file and dry-run flags with a local
 * --campaign-id and --request-id. run passes cli::runBody the kRules, a campaign_id override,
 * api::adgroup::CreateAdgroupRF and human, which prints the created group's summary. kRules names
 * the required body fields from adgroupRFCreateRequiredFields and points at the request-ID flag.
 */
#include "api/adgroup/adgroup.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::adgroup {

namespace rf_create {

// When given, it replaces the body's campaign_id. Per the help, a flag takes priority over the
// body.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID (overrides body's campaign_id)"};
// The usage says an omitted key is generated from the current time in nanoseconds. Only the flag's
// address reaches runBody, through kRules.requestID.
constexpr cli::Flag kRequestID{.name = "request-id", .usage = "Idempotency key (generated from the current time in nanoseconds when omitted)"};
// Mixes flags owned by cli with the two local flags. The dry-run flag is the shared cli::kDryRun,
// not a local one.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kCampaignID, &kRequestID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a Reach & Frequency ad group.

The full body has more than 25 fields with nested schedule_infos, schedules and
expected_orders, so it is given whole as JSON.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides
  --campaign-id     Override body's campaign_id
  --request-id      Idempotency key; generated from the current time in nanoseconds when absent

Notes:
  - R&F ad groups need a campaign with objective_type RF_REACH.
  - schedule_start_time and schedule_end_time must fall on whole hours in the delivery
    time zone: "YYYY-MM-DD HH:00:00" and "YYYY-MM-DD HH:59:59".

Use --dry-run to print the merged body and exit without calling the API.

Example:
  cat > rf.json <<'JSON'
  {
    "adgroup_name": "qzcli_rf_test",
    "promotion_type": "WEBSITE_OR_DISPLAY",
    "location_ids": ["6252001"],
    "rf_purchased_type": "FIXED_BUDGET",
    "budget": 1000.00,
    "purchased_impression": 100,
    "purchased_reach": 50,
    "schedule_start_time": "2025-01-01 00:00:00",
    "schedule_end_time": "2025-01-06 23:59:59",
    "frequency": 2,
    "frequency_schedule": 3,
    "optimization_goal": "REACH"
  }
  JSON
  qzcli adgroup rf create --body-from-file=rf.json --campaign-id=123 --dry-run)";

// requestID holds the address of kRequestID, so runBody can look up that flag's value.
constexpr cli::BodyRules kRules{.required = api::adgroup::adgroupRFCreateRequiredFields, .requestID = &kRequestID};

// Receives the created AdgroupRFSummary. The confirmation goes to stderr through errf and the data
// line to stdout, so piped output holds only the summary.
Status human(const api::adgroup::AdgroupRFSummary& r) {
  gofmt::errf("R&F adgroup created: %s\n", r.adgroup_id);
  gofmt::outf("%s  %s  promotion=%s  goal=%s  rf_purchased_type=%s  budget=%g\n", r.adgroup_id, r.adgroup_name,
              r.promotion_type, r.optimization_goal, r.rf_purchased_type, r.budget);
  return {};
}

Status run(cli::Ctx& ctx) {
  // The override list holds one pair, linking the campaign_id body key to the --campaign-id value.
  // Per the help, that merged body is what --dry-run prints or what is sent.
  return cli::runBody(ctx, kRules, {body::text("campaign_id", ctx.str(kCampaignID))}, api::adgroup::CreateAdgroupRF,
                      human);
}

}  // namespace rf_create

QZ_COMMAND(rfCreateCmd, {
    .use = "create",
    .short_help = "Create an R&F ad group (POST /adgroup/rf/create/)",
    .long_help = rf_create::kLong,
    .flags = rf_create::kFlags,
    .run = rf_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::adgroup
