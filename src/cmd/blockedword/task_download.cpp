/*
 * Fetches the CSV of a finished export task. run does not go through Requested or Answered,
 * because the endpoint can answer with raw bytes instead of a typed record. It opens the session
 * itself and calls TaskDownload with the advertiser ID, --task-id and the --out path. It then
 * hands the result to download::writeOptionalOut.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/download.hpp"
#include "core/io.hpp"

namespace qz::cmd::blockedword {

namespace task_download {

constexpr cli::Flag kOut{.name = "out", .usage = "Write CSV bytes to FILE instead of stdout"};
constexpr const cli::Flag* kFlags[] = {&kTaskID, &kOut};

constexpr std::string_view kLong = R"(Download the CSV produced by a SUCCEED export task.
The endpoint returns raw CSV bytes (not a JSON envelope) on success; an error arrives
as a JSON envelope and is reported as an ordinary error. The task's status must be
SUCCEED (see 'blockedword task check').

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
  --task-id         Task ID returned by 'blockedword task create'
Optional:
  --out FILE        Write the CSV to FILE (mode 0644; an existing FILE is replaced only
                    when the write succeeds); otherwise the CSV goes to stdout

Examples:
  qzcli blockedword task download --task-id=T --out=blocked_words.csv
  qzcli blockedword task download --task-id=T > blocked_words.csv)";

// The same in both output modes: the CSV to --out or stdout; a code-0 envelope (no CSV) is
// written to stdout as received, whatever --out says.
Status run(cli::Ctx& ctx) {
  // Open supplies the client and the settings, whose advertiser ID is used in the request below.
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const std::string& out = ctx.str(kOut);
  QZ_TRY_ASSIGN(auto r, api::blockedword::TaskDownload(s.client, {s.settings.AdvertiserID, ctx.str(kTaskID)}, out));
  // is_file picks the branch. A CSV result goes to writeOptionalOut with the --out path, and an
  // empty path there means stdout. The envelope branch passes an empty path on purpose, which is
  // how it ignores --out.
  if (r.is_file) return download::writeOptionalOut(out, r);
  return download::writeOptionalOut("", r.raw);
}

}  // namespace task_download

QZ_COMMAND(taskDownloadCmd, {
    .use = "download",
    .short_help = "Download the exported blocked-words CSV (GET /blockedword/task/download/)",
    .long_help = task_download::kLong,
    .flags = task_download::kFlags,
    .run = task_download::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
