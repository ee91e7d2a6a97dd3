/*
 * Defines `search-ad negative-keyword add`, which turns flags into a NegativeKeywordAddRequest and
 * posts it. cli::Requested chains build, AddNegativeKeywords and human, with kDry as the dry-run
 * form on the shared --dry-run flag. build pairs the keyword names with the match types by
 * position before anything is sent.
 */
#include "api/search_ad/search_ad.hpp"
#include "cli/runtime.hpp"
#include "cmd/search_ad/search_ad.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::search_ad {

namespace negative_keyword_add {

using cli::FlagKind;

// Both list flags are required StringSlice flags, and build reads them with ctx.list. The limits
// of 50 object IDs and 1000 names in the long help are not counted locally.
constexpr cli::Flag kObjectIDs{.name = "object-id", .kind = FlagKind::StringSlice, .usage = "Object IDs (repeatable or comma-separated, required)", .required = true};
constexpr cli::Flag kName{.name = "name", .kind = FlagKind::StringSlice, .usage = "Keyword names (repeatable or comma-separated, required)", .required = true};
// This flag is optional. When given, it is paired with --name by index, so its length must equal
// --name's; build checks this.
constexpr cli::Flag kMatchType{.name = "match-type", .kind = FlagKind::StringSlice, .usage = "Match type per keyword (PRECISE_WORD/PHRASE_WORD/BROAD_WORD)"};
// build copies this flag into the request only when the user set it, so leaving it out keeps the
// request's own default.
constexpr cli::Flag kReplace{.name = "replace", .kind = FlagKind::Bool, .usage = "Replace all existing negative keywords (default false)"};
// kObjectType and kDryRun are the shared flags from search_ad.hpp; the other flags are local to
// add.
constexpr const cli::Flag* kFlags[] = {&kObjectType, &kObjectIDs, &kName, &kMatchType, &kReplace, &kDryRun};

constexpr std::string_view kLong = R"(Create negative keywords for one or more campaigns or ad groups.

Required:
  --object-type   CAMPAIGN or ADGROUP
  --object-id     Object IDs, at most 50
  --name          Keyword names, at most 1000

Optional:
  --match-type    PRECISE_WORD / PHRASE_WORD / BROAD_WORD, paired by position with --name;
                  if given, it must have the same length as --name
  --replace       Replace all existing negative keywords instead of adding

Example:
  qzcli search-ad negative-keyword add --object-type=ADGROUP --object-id=123 \
    --name=free,cheap --match-type=PHRASE_WORD,BROAD_WORD

Note: Automatic Search Placement must be enabled for the ad group (or for at least one ad
group of the campaign) for negative keywords to take effect.)";

// Ties the dry-run behaviour to the shared kDryRun flag, whose usage says it prints the request
// body instead of calling the API.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// Returns a Result because a length mismatch must stop the command before any request is built or
// sent.
Result<api::search_ad::NegativeKeywordAddRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  const auto& names = ctx.list(kName);
  const auto& matchTypes = ctx.list(kMatchType);
  // An empty --match-type is allowed; otherwise the counts must match. Example: --name=a,b,c with
  // --match-type=PHRASE_WORD,BROAD_WORD gives 2 vs 3 and fails here.
  if (!matchTypes.empty() && matchTypes.size() != names.size())
    return fail(gofmt::sprintf("--match-type must be empty or equal in length to --name (got %d vs %d)",
                               matchTypes.size(), names.size()));

  api::search_ad::NegativeKeywordAddRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .object_type = ctx.str(kObjectType),
      .object_ids = ctx.list(kObjectIDs),
  };
  // Each name becomes one keyword. Example: free,cheap with PHRASE_WORD,BROAD_WORD gives {free,
  // PHRASE_WORD} and {cheap, BROAD_WORD}. The index test only matters when no match types were
  // given, and then every match_type is "".
  for (size_t i = 0; i < names.size(); ++i)
    req.keywords.push_back({.name = names[i], .match_type = i < matchTypes.size() ? matchTypes[i] : ""});
  // changed() separates an explicit --replace=false from an absent flag.
  if (ctx.changed(kReplace)) req.replace = ctx.boolean(kReplace);
  return req;
}

// The count and IDs come from the request that was sent, not from the API's answer, and are
// written with errf rather than outf.
Status human(const api::search_ad::NegativeKeywordAddRequest& req) {
  gofmt::errf("added %d negative keyword(s) for %s %v\n", req.keywords.size(), req.object_type, req.object_ids);
  return {};
}

}  // namespace negative_keyword_add

QZ_COMMAND(negativeKeywordAddCmd, {
    .use = "add",
    .short_help = "Create negative keywords (POST /search_ad/negative_keyword/add/)",
    .long_help = negative_keyword_add::kLong,
    .flags = negative_keyword_add::kFlags,
    .run = cli::Requested<negative_keyword_add::build, api::search_ad::AddNegativeKeywords, negative_keyword_add::human,
                          negative_keyword_add::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::search_ad
