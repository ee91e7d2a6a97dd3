/*
 * Defines the `auvana campaign copy-task create` command, which sends a caller-supplied JSON copy
 * body to api::auvana::CreateCampaignCopyTask after merging in values from a few flags. The body
 * comes from --body, stdin or --body-from-file. run hands cli::runBody four things: the body
 * rules, the flag-to-key pairs to merge, the API call and the human printer. Reading, merging, the
 * dry run and the call all happen inside runBody.
 */
#include "api/auvana/auvana.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace campaign_copy_task_create {

// Merged into the body under the key campaign_id by run; kOperationStatus below is merged the same
// way under operation_status.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Source campaign ID (overrides body's campaign_id)"};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE / DISABLE for the new campaign (Quazel default: DISABLE)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kCampaignID,
                                       &kRequestID, &kOperationStatus,   &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an asynchronous copy task for an upgraded Auvana campaign.

The copy body is deeply nested (adgroup_list[].ad_list[].creative_info objects with image,
video and music info, ad text and call-to-action lists and the ad configuration), so it is
given as a full JSON body; the essential flags override the matching keys.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id      Global flag, always overrides
  --campaign-id        Source campaign to copy
  --request-id         Idempotency key (64-bit integer string); generated from the current time
                       in nanoseconds when absent
  --operation-status   ENABLE / DISABLE for the new campaign (Quazel default: DISABLE)

Use --dry-run to print the merged body and exit without calling the API.

Allowlist-only endpoint; rate limit 1 QPS / 30 QPM.

Examples:
  # Default copy mode: everything copied as-is
  qzcli auvana campaign copy-task create --campaign-id=123 --dry-run

  # Custom copy mode
  qzcli auvana campaign copy-task create --campaign-id=123 --body-from-file=copy.json)";

// Bundles the API layer's list of required copy-task fields with the request-id flag into one
// rules value that run passes to cli::runBody.
constexpr cli::BodyRules kRules{.required = api::auvana::campaignCopyTaskRequiredFields, .requestID = &kRequestID};

Status human(const api::auvana::CopyTaskCreateSummary& r) {
  // The confirmation goes to stderr, so stdout carries only the single task_id=<id> line.
  gofmt::errf("copy task created: %s\n", r.task_id);
  gofmt::outf("task_id=%s\n", r.task_id);
  // Each adgroup error is written to stderr, and an empty list prints nothing. The status returned
  // is success even when errors are listed, so two failed adgroups still give a success status
  // with two ERR lines.
  for (const auto& e : r.adgroup_error_list) gofmt::errf("ERR adgroup=%s  %s\n", e.adgroup_id, e.error_message);
  return {};
}

Status run(cli::Ctx& ctx) {
  // Each body::text pairs a body key with the raw flag string; ctx.str is read whether or not the
  // flag was given.
  return cli::runBody(ctx, kRules,
                      {body::text("campaign_id", ctx.str(kCampaignID)),
                       body::text("operation_status", ctx.str(kOperationStatus))},
                      api::auvana::CreateCampaignCopyTask, human);
}

}  // namespace campaign_copy_task_create

QZ_COMMAND(campaignCopyTaskCreateCmd, {
    .use = "create",
    .short_help = "Create an async copy task for a Auvana campaign (POST /auvana/campaign/copy/task/create/)",
    .long_help = campaign_copy_task_create::kLong,
    .flags = campaign_copy_task_create::kFlags,
    .run = campaign_copy_task_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
