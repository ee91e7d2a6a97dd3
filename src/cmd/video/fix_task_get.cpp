/*
 * Implements `video fix-task get`: call fetches one Smart Fix task by --task-id under the
 * session's advertiser, and human reports its state. The status and any error message go to
 * stderr, while stdout carries only video_id and video_url pairs.
 */
#include "api/video/video.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::video {

namespace fix_task_get {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "fix_task_id from video fix-task create or file video upload (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Poll a Smart Fix task by its fix_task_id.

The task id comes from 'qzcli video fix-task create' or from the video upload endpoint
/file/video/ad/upload/ (with flaw detection). The advertiser id must be the one the
task was created under, otherwise Quazel answers with an error.

Status values: PROCESSING | FAILED | SUCCESS
  FAILED sets error_msg; SUCCESS fills videos with up to 3 fixed video previews, each
  video_url valid for 7 days.

Example:
  qzcli video fix-task get --task-id=<FIX_TASK_ID>)";

Result<core::Answer<api::video::FixTaskGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // GetFixTask takes the task ID before the advertiser ID.
  return api::video::GetFixTask(s.client, ctx.str(kTaskID), s.settings.AdvertiserID);
}

Status human(const api::video::FixTaskGetResponse& r) {
  // The status is printed whatever its value; FAILED does not change the returned Status.
  gofmt::errf("status=%s\n", r.status);
  if (!r.error_msg.empty()) gofmt::errf("error_msg=%s\n", r.error_msg);
  // According to the help text, videos are filled only on SUCCESS, so PROCESSING and FAILED leave
  // stdout empty.
  for (const auto& v : r.videos) gofmt::outf("%s  %s\n", v.video_id, v.video_url);
  return {};
}

}  // namespace fix_task_get

QZ_COMMAND(fixTaskGetCmd, {
    .use = "get",
    .short_help = "Get the result of a Smart Fix task (GET /video/fix/task/get/)",
    .long_help = fix_task_get::kLong,
    .flags = fix_task_get::kFlags,
    .run = cli::Answered<fix_task_get::call, fix_task_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::video
