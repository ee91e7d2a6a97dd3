/*
 * Defines `search-ad negative-keyword update`, which renames one negative keyword or changes its
 * match type. cli::Requested runs build, UpdateNegativeKeyword and human. Unlike add and delete,
 * human takes both the request and the response, so the old keyword ID can be shown next to the
 * new one.
 */
#include "api/search_ad/search_ad.hpp"
#include "cli/runtime.hpp"
#include "cmd/search_ad/search_ad.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::search_ad {

namespace negative_keyword_update {

constexpr cli::Flag kOldKeywordID{.name = "old-keyword-id", .usage = "Keyword ID to update (required)", .required = true};
// These kName and kMatchType are single-valued flags local to this namespace, unlike add's
// StringSlice flags of the same names.
constexpr cli::Flag kName{.name = "name", .usage = "New keyword name (required)", .required = true};
constexpr cli::Flag kMatchType{.name = "match-type", .usage = "PRECISE_WORD / PHRASE_WORD / BROAD_WORD"};
// Reuses the shared object flags and --dry-run from search_ad.hpp.
constexpr const cli::Flag* kFlags[] = {&kObjectType, &kObjectID, &kOldKeywordID, &kName, &kMatchType, &kDryRun};

constexpr std::string_view kLong = R"(Rename one negative keyword and/or change its match type.

The new name has at most 80 characters and no special characters. To change only the match
type, pass the same name with another match type.

The answer's new_keyword_id is a new id when the name changed, and equals the old id when
only the match type changed. Find keyword ids with 'qzcli search-ad negative-keyword get'.

Example:
  qzcli search-ad negative-keyword update --object-type=CAMPAIGN --object-id=123 \
    --old-keyword-id=456 --name=free --match-type=PRECISE_WORD)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// build does not check that the name or the match type actually changes. --match-type is optional
// and is read with ctx.str whether it was set or not.
api::search_ad::NegativeKeywordUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .object_type = ctx.str(kObjectType),
      .object_id = ctx.str(kObjectID),
      .old_keyword_id = ctx.str(kOldKeywordID),
      .keyword = {.name = ctx.str(kName), .match_type = ctx.str(kMatchType)},
  };
}

Status human(const api::search_ad::NegativeKeywordUpdateRequest& req,
             const api::search_ad::NegativeKeywordUpdateResponse& resp) {
  // Example: renaming 456 may print "new_keyword_id=789 (old=456)". Per the long help, a change of
  // match type alone prints the same ID twice.
  gofmt::outf("new_keyword_id=%s (old=%s)\n", resp.new_keyword_id, req.old_keyword_id);
  return {};
}

}  // namespace negative_keyword_update

QZ_COMMAND(negativeKeywordUpdateCmd, {
    .use = "update",
    .short_help = "Update a negative keyword (POST /search_ad/negative_keyword/update/)",
    .long_help = negative_keyword_update::kLong,
    .flags = negative_keyword_update::kFlags,
    .run = cli::Requested<negative_keyword_update::build, api::search_ad::UpdateNegativeKeyword,
                          negative_keyword_update::human, negative_keyword_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::search_ad
