/*
 * Creates an asynchronous Manual Campaign copy task from a JSON request body plus a few override
 * flags, and reports the task ID that `copy task check` later reads. kFlags gathers the body
 * flags, the override flags and dry-run. run hands kRules, a list of body overrides, the
 * CopyTaskCreate call and the human printer to cli::runBody, which drives the command.
 */
#include "api/campaign/campaign.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace copy_task_create {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID to copy (overrides body's campaign_id)"};
constexpr cli::Flag kRequestID{.name = "request-id", .usage = "Idempotency key (generated from the current time in nanoseconds when omitted)"};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE / DISABLE for new campaign. Defaults to DISABLE for safety"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kCampaignID,
                                       &kRequestID, &kOperationStatus, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an asynchronous copy task for a Manual Campaign.

The request body has more than 30 fields with deep nesting (adgroup_list -> ad_list ->
media_info_list -> ...), so it is given whole as JSON, with a few override flags on top.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id      Global flag, always overrides the body's advertiser_id
  --campaign-id        Campaign to copy
  --request-id         Idempotency key; generated from the current time in nanoseconds when absent
  --operation-status   ENABLE or DISABLE for the new campaign. Defaults to DISABLE for safety

Use --dry-run to print the merged body and exit without calling the API.

Notes:
  - Allowlist-only feature: your Quazel representative enables it.
  - Rate limits: 1 QPS / 30 QPM per developer app.
  - Upgraded Auvana campaigns use /auvana/campaign/copy/task/create/ instead.

Example:
  echo '{"deep_copy_mode":"DEFAULT"}' > copy.json
  qzcli campaign copy task create --campaign-id=123 --body-from-file=copy.json --dry-run)";

// Names the required body fields and the flag that supplies request_id. It also hands
// --operation-status over as the disable-by-default flag.
constexpr cli::BodyRules kRules{.required = api::campaign::copyTaskCreateRequiredFields,
                                .requestID = &kRequestID,
                                .disableByDefault = &kOperationStatus};

// On success only the bare task ID goes to stdout, with the readable message on stderr, so a
// script can capture the ID directly; for example task_id=42 prints just "42" on stdout.
Status human(const api::campaign::CopyTaskCreateSummary& resp) {
  if (!resp.task_id.empty()) {
    gofmt::errf("copy task created: task_id=%s\n", resp.task_id);
    io::outln(resp.task_id);
    return {};
  }
  // With no task ID, the copy failed per adgroup. The header goes to stderr, each adgroup ID and
  // its message go to stdout, and the command still returns success.
  io::errln("no task_id generated; adgroup_error_list:");
  for (const auto& e : resp.adgroup_error_list) gofmt::outf("  %s  %s\n", e.adgroup_id, e.error_message);
  return {};
}

Status run(cli::Ctx& ctx) {
  // The override list maps the --campaign-id value onto the body's campaign_id key.
  return cli::runBody(ctx, kRules, {body::text("campaign_id", ctx.str(kCampaignID))}, api::campaign::CopyTaskCreate,
                      human);
}

}  // namespace copy_task_create

QZ_COMMAND(copyTaskCreateCmd, {
    .use = "create",
    .short_help = "Create async Manual Campaign copy task (POST /campaign/copy/task/create/)",
    .long_help = copy_task_create::kLong,
    .flags = copy_task_create::kFlags,
    .run = copy_task_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
