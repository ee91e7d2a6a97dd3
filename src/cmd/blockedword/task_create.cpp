#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::blockedword {

namespace task_create {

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::blockedword::TaskCreateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .blocked_words = ctx.list(kWords),
      .language = ctx.str(kLanguage),
  };
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunPlain, req);
  QZ_TRY_ASSIGN(auto answer, api::blockedword::TaskCreate(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("task_id=%s\n", answer.response.task_id);
  return {};
}

}  // namespace task_create

QZ_COMMAND(taskCreateCmd, {
    .use = "create",
    .short_help = "Create a blocked word export task (POST /blockedword/task/create/)",
    .long_help = task_create::kLong,
    .flags = task_create::kFlags,
    .run = task_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
