/*
 * Defines 'task get', which fetches one dynamic-scene task by id and prints its status and any
 * generated videos. cli::Answered runs call, which issues the request with the session's
 * advertiser id and the --task-id value. It then hands the decoded TaskGetResponse to human.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dynamic_scene {

namespace task_get {

// Unlike the package id in 'task create', this flag is not marked required, and call passes
// ctx.str's value through unchecked.
constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID returned by `dynamic-scene task create`"};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Poll the status of a dynamic-scene task: PROCESSING / FAIL / SUCCESS.
Once the status is SUCCESS the answer holds up to 8 generated videos; their video ids
serve for ad creation and their preview URLs are valid for 24 hours.

Optional:
  --task-id   Task ID returned by 'qzcli dynamic-scene task create'

Example:
  qzcli dynamic-scene task get --task-id=7200000000000000001

This API is deprecated and beta-allowlist gated.)";

Result<core::Answer<api::dynamic_scene::TaskGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::dynamic_scene::GetTask(s.client, s.settings.AdvertiserID, ctx.str(kTaskID));
}

// The first line always carries status, package id and quota, even when the task is still running.
Status human(const api::dynamic_scene::TaskGetResponse& r) {
  gofmt::outf("status=%s  material_package_id=%s  available_quota=%d\n", r.status, r.material_package_id,
              r.available_quota);
  // error_msg goes to stderr, so stdout keeps only the status and video lines.
  if (!r.error_msg.empty()) gofmt::errf("error_msg: %s\n", r.error_msg);
  // One indented line per video. Duration is shown to two decimals, e.g. 12.5 prints as 12.50s,
  // and the size as width x height.
  for (const auto& v : r.videos)
    gofmt::outf("  video_id=%s  music=%s  %.2fs  %dx%d  preview=%s\n", v.video_id, v.music_name, v.duration, v.width,
                v.height, v.PreviewURL());
  return {};
}

}  // namespace task_get

QZ_COMMAND(taskGetCmd, {
    .use = "get",
    .short_help = "Get the result of a dynamic-scene async task (GET /dynamic_scene/task/get/, deprecated)",
    .long_help = task_get::kLong,
    .flags = task_get::kFlags,
    .run = cli::Answered<task_get::call, task_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dynamic_scene
