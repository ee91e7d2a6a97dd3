#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::blockedword {

namespace check {

constexpr cli::Flag kWords{.name = "blocked-words", .kind = cli::FlagKind::StringSlice,
                           .usage = "Words to check (required, repeatable)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kWords};

constexpr std::string_view kLong = R"(Check the blocked status of one or more words for an ad account.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
  --blocked-words   Words to check: repeat the flag or separate them with commas

Example:
  qzcli blockedword check --blocked-words=cheap,fake)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  QZ_TRY_ASSIGN(auto answer, api::blockedword::Check(s.client, s.settings.AdvertiserID, ctx.list(kWords)));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  for (const auto& r : answer.response.results) gofmt::outf("%s\tblocked=%v\n", r.word, r.blocked);
  return {};
}

}  // namespace check

QZ_COMMAND(checkCmd, {
    .use = "check",
    .short_help = "Check whether words are blocked (GET /blockedword/check/)",
    .long_help = check::kLong,
    .flags = check::kFlags,
    .run = check::run,
});

}  // namespace qz::cmd::blockedword
