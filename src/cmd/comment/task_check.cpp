/*
 * Checks the state of a comment export task. call sends the task ID together with the session's
 * advertiser ID, and human prints the task ID and the status reported back.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::comment {

namespace task_check {

constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Poll the status of an export task created via 'comment task create'.
Status values: RUNNING / SUCCEED / FAILED.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --task-id         Task ID returned by 'comment task create'

Example:
  qzcli comment task check --task-id=T)";

Result<core::Answer<api::comment::CheckTaskResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The brace initialization is positional, so the two values must stay in the order of
  // CheckTaskRequest's first two members.
  return api::comment::CheckTask(s.client, {s.settings.AdvertiserID, ctx.str(kTaskID)});
}

Status human(const api::comment::CheckTaskResponse& resp) {
  // The ok note goes through io::errln, which leaves the task_id/status line as the only outf
  // line.
  io::errln("ok");
  gofmt::outf("task_id=%s  status=%s\n", resp.task_id, resp.status);
  return {};
}

}  // namespace task_check

QZ_COMMAND(taskCheckCmd, {
    .use = "check",
    .short_help = "Check status of a comment export task (GET /comment/task/check/)",
    .long_help = task_check::kLong,
    .flags = task_check::kFlags,
    .run = cli::Answered<task_check::call, task_check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
