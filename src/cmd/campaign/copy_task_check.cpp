/*
 * Reads back an asynchronous Manual Campaign copy task by its ID and prints its progress and
 * results. call sends the session's advertiser and the --task-id value to CopyTaskCheck. human
 * renders the decoded response. cli::Answered joins the two into the command's run function.
 * Progress lines and IDs go to stdout and error messages go to stderr.
 */
#include "api/campaign/campaign.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace copy_task_check {

// Required, so the command cannot run without a task ID; call reads the value as text with
// ctx.str.
constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID returned by 'campaign copy task create' (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Check the result of an asynchronous Manual Campaign copy task.
Read it about one minute after 'campaign copy task create' (recommended wait).

Required:
  --advertiser-id   Advertiser ID (global flag)
  --task-id         Task ID returned by the create command

Notes:
  - Allowlist-only endpoint.
  - Upgraded Auvana campaign copy tasks use /auvana/campaign/copy/task/check/ instead.

Example:
  qzcli campaign copy task check --task-id=7000000000000000000)";

Result<core::Answer<api::campaign::CopyTaskCheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::campaign::CopyTaskCheck(s.client, s.settings.AdvertiserID, ctx.str(kTaskID));
}

Status human(const api::campaign::CopyTaskCheckResponse& resp) {
  gofmt::outf("status=%s\n", resp.task_status);
  // task_info and task_result are both optional and each block prints only when the response
  // carries it, so a response with neither prints just the status line.
  if (const auto& i = resp.task_info) {
    gofmt::outf("  ads: %d/%d  smart_creative_adgroups: %d/%d\n", i->success_ad_count, i->total_ad_count,
                i->success_smart_creative_adgroup_count, i->total_smart_creative_adgroup_count);
  }
  if (const auto& r = resp.task_result) {
    gofmt::outf("  campaign: %s  %s\n", r->campaign_id, r->campaign_name);
    // Errors nest three levels deep (campaign, adgroup, ad). Each one goes to stderr, indented to
    // match its parent line on stdout.
    for (const auto& e : r->campaign_error_infos) gofmt::errf("  campaign_error: %s\n", e);
    for (const auto& ag : r->adgroup_result_list) {
      gofmt::outf("  adgroup %s  %s  ad_status=%s  ads=%d/%d  smart_creative=%v\n", ag.adgroup_id, ag.adgroup_name,
                  ag.ad_status, ag.success_ad_count, ag.total_ad_count, ag.is_smart_creative);
      for (const auto& e : ag.adgroup_error_list) gofmt::errf("    adgroup_error: %s\n", e);
      for (const auto& ad : ag.ad_result_list) {
        gofmt::outf("    ad %s  %s  ok=%v\n", ad.ad_id, ad.ad_name, ad.is_success);
        for (const auto& e : ad.ad_error_list) gofmt::errf("      ad_error: %s\n", e);
      }
    }
  }
  // Listed errors do not make the command fail; the status is success whenever printing finishes.
  return {};
}

}  // namespace copy_task_check

QZ_COMMAND(copyTaskCheckCmd, {
    .use = "check",
    .short_help = "Check Manual Campaign async copy task result (GET /campaign/copy/task/check/)",
    .long_help = copy_task_check::kLong,
    .flags = copy_task_check::kFlags,
    .run = cli::Answered<copy_task_check::call, copy_task_check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
