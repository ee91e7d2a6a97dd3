/*
 * Removes words from an ad account's blocked word list, in the same shape as create. build pairs
 * the session's advertiser ID with the --blocked-words list in a DeleteRequest. cli::Requested
 * sends it with api::blockedword::Delete under the group's kDry form. human confirms the removal
 * from the request.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::blockedword {

namespace delete_ {

constexpr cli::Flag kWords{.name = "blocked-words", .kind = cli::FlagKind::StringSlice,
                           .usage = "Words to delete (required, repeatable)", .required = true};
// Shares the group's kDryRun flag, which kDry in the header is also bound to.
constexpr const cli::Flag* kFlags[] = {&kWords, &kDryRun};

constexpr std::string_view kLong = R"(Delete one or more blocked words. Comments holding a deleted word become public
again instead of being visible only to their author.

Note: Deleting a word that is not on the blocked word list does NOT raise an error.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
  --blocked-words   Words to delete: repeat the flag or separate them with commas
Optional:
  --dry-run         Print the body and exit

Example:
  qzcli blockedword delete --blocked-words=cheap,fake)";

api::blockedword::DeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // Duplicates are not removed; the words go out in the order and form that ctx.list returns them.
  return {.advertiser_id = s.settings.AdvertiserID, .blocked_words = ctx.list(kWords)};
}

Status human(const api::blockedword::DeleteRequest& req, const api::blockedword::DeleteResponse&) {
  // Counts the words sent, not the words removed. Because deleting a word that is not listed
  // raises no error, "deleted 2" can appear even when neither word was on the list.
  gofmt::outf("OK: deleted %d blocked word(s)\n", req.blocked_words.size());
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete words from the blocked word list (POST /blockedword/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::blockedword::Delete, delete_::human, kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
