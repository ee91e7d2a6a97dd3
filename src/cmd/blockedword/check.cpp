/*
 * Checks whether words are blocked for an ad account. call sends the session's advertiser ID and
 * the --blocked-words list through api::blockedword::Check. human prints each result as the word,
 * a tab and its blocked flag.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::blockedword {

namespace check {

constexpr cli::Flag kWords{.name = "blocked-words", .kind = cli::FlagKind::StringSlice,
                           .usage = "Words to check (required, repeatable)", .required = true};
// The word list is the only flag declared here; the advertiser ID is read from s.settings.
constexpr const cli::Flag* kFlags[] = {&kWords};

constexpr std::string_view kLong = R"(Check the blocked status of one or more words for an ad account.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
  --blocked-words   Words to check: repeat the flag or separate them with commas

Example:
  qzcli blockedword check --blocked-words=cheap,fake)";

Result<core::Answer<api::blockedword::CheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::blockedword::Check(s.client, s.settings.AdvertiserID, ctx.list(kWords));
}

Status human(const api::blockedword::CheckResponse& resp) {
  // One tab-separated line per result, such as the word "cheap" followed by blocked= and the flag
  // formatted with %v; with no results nothing is printed.
  for (const auto& r : resp.results) gofmt::outf("%s\tblocked=%v\n", r.word, r.blocked);
  return {};
}

}  // namespace check

QZ_COMMAND(checkCmd, {
    .use = "check",
    .short_help = "Check whether words are blocked (GET /blockedword/check/)",
    .long_help = check::kLong,
    .flags = check::kFlags,
    .run = cli::Answered<check::call, check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
