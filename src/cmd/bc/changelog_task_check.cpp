/*
 * Checks the status of a change log export task, step 2 of 3. call sends the task ID together with
 * the ad account taken from the session settings rather than from a flag, and human prints
 * status=<value>. The registration requires advertiser access.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace changelog_task_check {

// This is the only flag. As the help text says, the ad account must match the one the task was
// created under.
constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID from 'bc changelog-task create'", .required = true};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Check the status of a change log export task (step 2 of 3): PROCESSING, SUCCESS or
FAILED. Check again until SUCCESS, then run 'qzcli bc changelog-task download'.

Required:
  --task-id         Task ID returned by 'qzcli bc changelog-task create'

The ad account comes from --advertiser-id (global flag), QUAZEL_ADVERTISER_ID or the credentials
file, and must be the one the task was created for.

Example:
  qzcli bc changelog-task check --advertiser-id=7100000000000000002 --task-id=123456)";

Result<core::Answer<api::bc::CheckChangelogTaskResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::CheckChangelogTask(s.client, {.AdvertiserID = s.settings.AdvertiserID, .TaskID = ctx.str(kTaskID)});
}

// Only the status is printed, so repeated runs can watch for SUCCESS or FAILED.
Status human(const api::bc::CheckChangelogTaskResponse& resp) {
  gofmt::outf("status=%s\n", resp.status);
  return {};
}

}  // namespace changelog_task_check

QZ_COMMAND(changelogTaskCheckCmd, {
    .use = "check",
    .short_help = "Check status of a change log download task (GET /changelog/task/check/)",
    .long_help = changelog_task_check::kLong,
    .flags = changelog_task_check::kFlags,
    .run = cli::Answered<changelog_task_check::call, changelog_task_check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::bc
