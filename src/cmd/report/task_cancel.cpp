/*
 * Implements report task cancel. build turns the session's advertiser ID and --task-id into a
 * CancelTaskRequest and checks it with ValidateCancelTask. cli::Requested then sends the request
 * with CancelTask, or prints it under --dry-run, and human prints the resulting status.
 */
#include "api/report/report.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::report {

namespace task_cancel {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Async task ID to cancel", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kTaskID, &kDryRun};

constexpr std::string_view kLong = R"(Cancel an asynchronous report task.

Only tasks that are still QUEUING or PROCESSING can be cancelled, and only with the
access token that created them. A task created with --advertiser-ids is cancelled with
any one of those IDs as --advertiser-id. A successful answer has the status CANCELED.

Required:
  --task-id         Task ID returned by 'report task create'
  --advertiser-id   Global flag (also resolves from env/config)

Example:
  qzcli report task cancel --task-id=7123456789 --dry-run)";

// The dry-run form pairs this file's own --dry-run flag with the plain banner.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

Result<api::report::CancelTaskRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::report::CancelTaskRequest req{s.settings.AdvertiserID, ctx.str(kTaskID)};
  // Validation happens inside build, before the request is handed back.
  QZ_TRY(api::report::ValidateCancelTask(req));
  return req;
}

// The request argument is unused; only the answer's status is printed, e.g. 'status=CANCELED'.
Status human(const api::report::CancelTaskRequest&, const api::report::CancelTaskResponse& resp) {
  gofmt::outf("status=%s\n", resp.status);
  return {};
}

}  // namespace task_cancel

QZ_COMMAND(taskCancelCmd, {
    .use = "cancel",
    .short_help = "Cancel an async report task (POST /report/task/cancel/)",
    .long_help = task_cancel::kLong,
    .flags = task_cancel::kFlags,
    .run = cli::Requested<task_cancel::build, api::report::CancelTask, task_cancel::human, task_cancel::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::report
