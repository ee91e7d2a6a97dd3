/*
 * Swaps one blocked word for another in a single POST. build fills an UpdateRequest from the
 * session's advertiser ID and the two required words. cli::Requested sends it through
 * api::blockedword::Update unless the kDry form stops it, and human confirms.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/gofmt.hpp"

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

// Both words are passed as typed. Nothing here compares them, so equal old and new words still go
// to the API.
api::blockedword::UpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .old_word = ctx.str(kOldWord),
      .new_word = ctx.str(kNewWord),
  };
}

// The confirmation is drawn from the request, not the response, and %q quotes each word. For
// example, cheap and cheapest print as OK: "cheap" -> "cheapest".
Status human(const api::blockedword::UpdateRequest& req, const api::blockedword::UpdateResponse&) {
  gofmt::outf("OK: %q -> %q\n", req.old_word, req.new_word);
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Replace a blocked word with another word (POST /blockedword/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::blockedword::Update, update::human, kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
