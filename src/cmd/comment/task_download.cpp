/*
 * Downloads the CSV of a finished comment export. run opens a session itself, fetches the task
 * answer, then chooses between JSON and human output, optionally saving the CSV body to a file
 * with mode 0600. It does not use Answered or Requested because what it prints depends on both
 * --out and the output mode.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/download.hpp"
#include "core/output.hpp"

namespace qz::cmd::comment {

namespace task_download {

constexpr cli::Flag kOut{.name = "out", .usage = "Write CSV body to this file (human mode only)"};
constexpr const cli::Flag* kFlags[] = {&kTaskID, &kOut};

constexpr std::string_view kLong = R"(Download the CSV produced by a completed export task.

The CSV comes inline in the answer's data.csv field, not as a separate download address.
JSON mode prints data as it is; with --human the CSV body is written to stdout. With --out
the CSV body is written to FILE in either mode (mode 0600; an existing file keeps its mode
and is replaced only when the write succeeds), and --human reports it on stderr.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --task-id         Task ID of a SUCCEED export task
Optional:
  --out FILE        Write the CSV body to FILE

Examples:
  qzcli comment task download --task-id=T
  qzcli comment task download --task-id=T --human --out=comments.csv)";

Status run(cli::Ctx& ctx) {
  // Any failure to open the session or fetch the answer returns early through the QZ_TRY_ASSIGN
  // macros.
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  QZ_TRY_ASSIGN(auto answer, api::comment::DownloadTask(s.client, {s.settings.AdvertiserID, ctx.str(kTaskID)}));
  // An empty value means no file was asked for; both output paths test for this.
  const std::string& out = ctx.str(kOut);
  // Shared by both paths, so the file mode, the saved verb and the error wrapping are the same in
  // JSON and human mode.
  constexpr download::OutFile kHow{.mode = 0600, .verb = "saved", .error = download::WriteError::Wrapped};
  if (!ctx.human()) {
    // A file asked for is written in JSON mode too; the output stays the raw data.
    if (!out.empty()) QZ_TRY(download::writeOutFile(out, answer.response.csv, kHow));
    // The raw JSON from the answer is printed unchanged, whether or not a file was written. A
    // failed file write returns before this line.
    return output::PrintRawJSON(answer.raw);
  }
  // Human mode passes writeOptionalOut the same possibly-empty path, CSV body and settings.
  return download::writeOptionalOut(out, answer.response.csv, kHow);
}

}  // namespace task_download

QZ_COMMAND(taskDownloadCmd, {
    .use = "download",
    .short_help = "Download a completed comment export task (GET /comment/task/download/)",
    .long_help = task_download::kLong,
    .flags = task_download::kFlags,
    .run = task_download::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
