/*
 * Fetches the result of a finished change log export, step 3 of 3. call sends the task ID with the
 * session's ad account, and human picks its output by the returned status. Unlike the other
 * renderers here, human also takes the Ctx, so its error can name the task. The registration
 * requires advertiser access.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace changelog_task_download {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Task ID from 'bc changelog-task create'", .required = true};
constexpr const cli::Flag* kFlags[] = {&kTaskID};

constexpr std::string_view kLong = R"(Download a finished change log export task (step 3 of 3).

The export arrives as one text, a dictionary literal with the keys file_data (the CSV content)
and file_name; it is printed unchanged. Nothing is written to disk.

Required:
  --task-id         Task ID returned by 'qzcli bc changelog-task create'

JSON mode prints the answer whatever the task's status. With --human the export text is printed
once the status is SUCCESS; a task still running prints a note on stderr (check again with
'qzcli bc changelog-task check'), and a FAILED task is an error.

Example:
  qzcli bc changelog-task download --advertiser-id=7100000000000000002 --task-id=123456 --human)";

Result<core::Answer<api::bc::DownloadChangelogTaskResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::DownloadChangelogTask(s.client,
                                        {.AdvertiserID = s.settings.AdvertiserID, .TaskID = ctx.str(kTaskID)});
}

// SUCCESS prints the changelog text on stdout, and FAILED becomes an error status. Any other
// status, such as PROCESSING, prints a note on stderr and still returns success, so a task that is
// not yet ready does not end in an error.
Status human(const cli::Ctx& ctx, const api::bc::DownloadChangelogTaskResponse& resp) {
  if (resp.status == "SUCCESS") {
    // The text is written as is, and nothing is saved to disk.
    io::outln(resp.changelog);
    return {};
  }
  // A failed task never becomes ready: polling it again would not end.
  if (resp.status == "FAILED")
    return fail(
        gofmt::sprintf("change log task %s failed (status=%s); create a new task", ctx.str(kTaskID), resp.status));
  gofmt::errf("task not ready (status=%s); poll 'changelog-task check' until SUCCESS\n", resp.status);
  return {};
}

}  // namespace changelog_task_download

QZ_COMMAND(changelogTaskDownloadCmd, {
    .use = "download",
    .short_help = "Download a completed change log task (GET /changelog/task/download/)",
    .long_help = changelog_task_download::kLong,
    .flags = changelog_task_download::kFlags,
    .run = cli::Answered<changelog_task_download::call, changelog_task_download::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::bc
