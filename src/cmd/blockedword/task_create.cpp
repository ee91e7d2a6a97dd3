/*
 * Starts an asynchronous blocked-word export. build turns the flags and session into a
 * TaskCreateRequest. cli::Requested then either sends it through TaskCreate or stops at the kDry
 * dry-run form, and human prints the returned task ID. That ID is what the check and download
 * commands take as --task-id, so the three commands are meant to run in that order.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::blockedword {

namespace task_create {

// A string-slice flag read with ctx.list. Per the help, leaving it out exports every blocked word.
constexpr cli::Flag kWords{.name = "blocked-words", .kind = cli::FlagKind::StringSlice,
                           .usage = "Words to export (default: all blocked words)"};
constexpr cli::Flag kLanguage{.name = "language", .usage = "CSV header language: EN / JA / ZH (default EN)"};
constexpr const cli::Flag* kFlags[] = {&kWords, &kLanguage, &kDryRun};

constexpr std::string_view kLong = R"(Create an async task to export blocked words to a CSV file.
After creating, poll with 'blockedword task check' and download with
'blockedword task download' when status=SUCCEED.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
Optional:
  --blocked-words   Words to export. If omitted, ALL blocked words are exported.
                    Note: unblocked words specified here will be silently ignored.
  --language        Header language for the CSV. Enum: EN / JA / ZH (default EN)
  --dry-run         Print the body and exit

Examples:
  qzcli blockedword task create
  qzcli blockedword task create --language=JA --blocked-words=cheap,fake)";

// The language goes out as typed. Nothing here checks it against EN, JA or ZH.
api::blockedword::TaskCreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .blocked_words = ctx.list(kWords),
      .language = ctx.str(kLanguage),
  };
}

// Only the task ID is printed. The request is not echoed.
Status human(const api::blockedword::TaskCreateRequest&, const api::blockedword::TaskCreateResponse& resp) {
  gofmt::outf("task_id=%s\n", resp.task_id);
  return {};
}

}  // namespace task_create

QZ_COMMAND(taskCreateCmd, {
    .use = "create",
    .short_help = "Create a blocked word export task (POST /blockedword/task/create/)",
    .long_help = task_create::kLong,
    .flags = task_create::kFlags,
    .run = cli::Requested<task_create::build, api::blockedword::TaskCreate, task_create::human, kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
