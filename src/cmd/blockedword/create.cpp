/*
 * Adds words to an ad account's blocked word list. build pairs the session's advertiser ID with
 * the --blocked-words list in a CreateRequest. cli::Requested sends it through
 * api::blockedword::Create under the group's kDry form. human then confirms the addition using the
 * request.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::blockedword {

namespace create {

constexpr cli::Flag kWords{.name = "blocked-words", .kind = cli::FlagKind::StringSlice,
                           .usage = "Words to block (required, repeatable)", .required = true};
// kDryRun and kDry come from the group header, so create and delete share one dry-run flag and
// banner.
constexpr const cli::Flag* kFlags[] = {&kWords, &kDryRun};

constexpr std::string_view kLong = R"(Add one or more words to the blocked word list of an ad account.
Each ad account can have up to 500 blocked words total.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
  --blocked-words   Words to block: repeat the flag or separate them with commas
Optional:
  --dry-run         Print the body and exit

Examples:
  qzcli blockedword create --blocked-words=cheap,"too good",fake
  qzcli blockedword create --blocked-words=cheap --blocked-words=fake)";

api::blockedword::CreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // The words are passed exactly as ctx.list returns them; nothing here enforces the 500-word
  // account limit from the help or removes duplicate words.
  return {.advertiser_id = s.settings.AdvertiserID, .blocked_words = ctx.list(kWords)};
}

Status human(const api::blockedword::CreateRequest& req, const api::blockedword::CreateResponse&) {
  // The count is the number of words sent, because the response is ignored;
  // --blocked-words=cheap,fake prints "added 2" however many the platform actually stored.
  gofmt::outf("OK: added %d blocked word(s)\n", req.blocked_words.size());
  return {};
}

}  // namespace create

QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Add words to the blocked word list (POST /blockedword/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::blockedword::Create, create::human, kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
