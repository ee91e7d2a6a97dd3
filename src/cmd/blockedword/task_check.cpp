/*
 * Polls one blocked-word export task. call sends the session's advertiser ID and --task-id to
 * TaskCheck, and human prints the answer as a single task_id=… status=… line. cli::Answered in the
 * command record below joins the two.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::blockedword {

namespace task_check {

constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Poll the status of a blocked word export task.
Status enum: RUNNING / SUCCEED / FAILED. When SUCCEED, run 'blockedword task download'.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
  --task-id         Task ID returned by 'blockedword task create'

Example:
  qzcli blockedword task check --task-id=T)";

// The advertiser ID is taken from the resolved session settings, not from a flag of this command.
// The task ID is passed on as typed.
Result<core::Answer<api::blockedword::TaskCheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::blockedword::TaskCheck(s.client, {s.settings.AdvertiserID, ctx.str(kTaskID)});
}

// Prints the status exactly as the API returns it. RUNNING, SUCCEED and FAILED are not mapped to
// anything else.
Status human(const api::blockedword::TaskCheckResponse& resp) {
  gofmt::outf("task_id=%s status=%s\n", resp.task_id, resp.status);
  return {};
}

}  // namespace task_check

QZ_COMMAND(taskCheckCmd, {
    .use = "check",
    .short_help = "Check the status of a blocked word export task (GET /blockedword/task/check/)",
    .long_help = task_check::kLong,
    .flags = task_check::kFlags,
    .run = cli::Answered<task_check::call, task_check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
