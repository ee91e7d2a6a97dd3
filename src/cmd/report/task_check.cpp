/*
 * Implements report task check. call sends the session's advertiser ID and --task-id to CheckTask,
 * and human prints the task status, adding the message when there is one.
 */
#include "api/report/report.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::report {

namespace task_check {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Async task ID returned by 'report task create'", .required = true};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Check the status of an asynchronous report task.

Statuses: QUEUING, PROCESSING, SUCCESS, FAILED, CANCELED.
When the task FAILED, 'message' carries the reason. Once it reads SUCCESS, fetch the
result with 'report task download'.

A task created with --advertiser-ids is queried with any one of those IDs as
--advertiser-id.

Required:
  --task-id         Task ID returned by 'report task create'
  --advertiser-id   Global flag (also resolves from env/config)

Example:
  qzcli report task check --task-id=7123456789)";

Result<core::Answer<api::report::CheckTaskResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The advertiser ID comes only from the session settings, so an empty one fails here before any
  // request is sent.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  return api::report::CheckTask(s.client, {s.settings.AdvertiserID, ctx.str(kTaskID)});
}

Status human(const api::report::CheckTaskResponse& r) {
  // The message is printed only when non-empty, giving e.g. 'status=FAILED  message=...' or just
  // 'status=SUCCESS'.
  if (!r.message.empty()) gofmt::outf("status=%s  message=%s\n", r.status, r.message);
  else gofmt::outf("status=%s\n", r.status);
  return {};
}

}  // namespace task_check

QZ_COMMAND(taskCheckCmd, {
    .use = "check",
    .short_help = "Check async report task status (GET /report/task/check/)",
    .long_help = task_check::kLong,
    .flags = task_check::kFlags,
    .run = cli::Answered<task_check::call, task_check::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::report
