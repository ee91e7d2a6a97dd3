#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::blockedword {

namespace update {

constexpr cli::Flag kOldWord{.name = "old-word", .usage = "Existing blocked word to replace (required)",
                             .required = true};
constexpr cli::Flag kNewWord{.name = "new-word", .usage = "Replacement word to block (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kOldWord, &kNewWord, &kDryRun};

constexpr std::string_view kLong = R"(Replace an existing blocked word with a new one.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
  --old-word        Existing blocked word to replace
  --new-word        Replacement word to block
Optional:
  --dry-run         Print the body and exit

Example:
  qzcli blockedword update --old-word=cheap --new-word=cheapest)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::blockedword::UpdateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .old_word = ctx.str(kOldWord),
      .new_word = ctx.str(kNewWord),
  };
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunPlain, req);
  QZ_TRY_ASSIGN(auto answer, api::blockedword::Update(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("OK: %q -> %q\n", req.old_word, req.new_word);
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Replace a blocked word with another word (POST /blockedword/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
