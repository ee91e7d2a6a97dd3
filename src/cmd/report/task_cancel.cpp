#include "api/report/report.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::report::CancelTaskRequest req{s.settings.AdvertiserID, ctx.str(kTaskID)};
  QZ_TRY(api::report::ValidateCancelTask(req));
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunPlain, req);
  QZ_TRY_ASSIGN(auto answer, api::report::CancelTask(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("status=%s\n", answer.response.status);
  return {};
}

}  // namespace task_cancel

QZ_COMMAND(taskCancelCmd, {
    .use = "cancel",
    .short_help = "Cancel an async report task (POST /report/task/cancel/)",
    .long_help = task_cancel::kLong,
    .flags = task_cancel::kFlags,
    .run = task_cancel::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::report
