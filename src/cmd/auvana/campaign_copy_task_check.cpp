/*
 * Registers the "check" leaf under "auvana campaign copy-task", which fetches the state of an
 * asynchronous campaign copy by task ID. cli::Answered runs call, which passes the session's
 * advertiser ID and --task-id straight to CheckCampaignCopyTask. human then prints the nested
 * result.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace campaign_copy_task_check {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "REQUIRED. Async copy task ID (from 'copy-task create')", .required = true};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Get the result of an asynchronous copy task of an upgraded Auvana campaign.

Required:
  --task-id         Task ID returned by 'campaign copy-task create'
  --advertiser-id   From the global flag, QUAZEL_ADVERTISER_ID or the credentials file

Recommended: wait approximately 5 minutes after task creation before checking results.

Allowlist-only endpoint.

Example:
  qzcli auvana campaign copy-task check --task-id=987654321)";

Result<core::Answer<api::auvana::CopyTaskCheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::auvana::CheckCampaignCopyTask(s.client, s.settings.AdvertiserID, ctx.str(kTaskID));
}

Status human(const api::auvana::CopyTaskCheckResponse& r) {
  gofmt::outf("task_status=%s\n", r.task_status);
  // task_info and task_result are each tested before use, so a task with neither prints only
  // task_status. The count line reads, for example, "ads: 3/5 copied" when three of five ads were
  // copied.
  if (r.task_info) gofmt::outf("ads: %d/%d copied\n", r.task_info->success_ad_count, r.task_info->total_ad_count);
  if (const auto& res = r.task_result) {
    gofmt::outf("new campaign: %s  %s\n", res->campaign_id, res->campaign_name);
    for (const auto& g : res->adgroup_result_list) {
      gofmt::outf("  adgroup %s  %s  ads=%d/%d  ad_status=%s\n", g.adgroup_id, g.adgroup_name, g.success_ad_count,
                  g.total_ad_count, g.ad_status);
      // Error strings go to stderr at each level while result rows go to stdout, so stdout holds
      // only the result rows. %v prints the is_success flag.
      for (const auto& e : g.adgroup_error_list) gofmt::errf("    adgroup err: %s\n", e);
      for (const auto& a : g.ad_result_list)
        gofmt::outf("    ad %s  %s  success=%v\n", a.auvana_ad_id, a.ad_name, a.is_success);
    }
    for (const auto& e : res->campaign_error_infos) gofmt::errf("campaign err: %s\n", e);
  }
  return {};
}

}  // namespace campaign_copy_task_check

QZ_COMMAND(campaignCopyTaskCheckCmd, {
    .use = "check",
    .short_help = "Get the result of an async campaign copy task (GET /auvana/campaign/copy/task/check/)",
    .long_help = campaign_copy_task_check::kLong,
    .flags = campaign_copy_task_check::kFlags,
    .run = cli::Answered<campaign_copy_task_check::call, campaign_copy_task_check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
