/*
 * Builds the hashtag command group: recommend turns seed keywords into hashtag IDs, and info looks
 * up hashtags by keyword ID. Each call sends one request made from the advertiser ID and the
 * flags. Each human prints one row per hashtag and counts how many have the status ONLINE. Both
 * subcommands end with the same summary from onlineSummary, so the two outputs finish alike.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace hashtag {

using cli::FlagKind;

// Shared footer for both subcommands. It writes through errf, so the total/online counts stay
// apart from the rows written with outf.
void onlineSummary(int64_t total, int64_t online) {
  gofmt::errf("total=%d  online=%d (only ONLINE feed action_category_ids with HASHTAG_RELATED)\n", total, online);
}

namespace recommend {

constexpr cli::Flag kKeywords{.name = "keywords", .kind = FlagKind::StringSlice, .usage = "Up to 10 seed keywords",
                              .required = true};
// No default is set here. When --operator is absent, the empty string goes into the request.
constexpr cli::Flag kOperator{
    .name = "operator", .usage = "AND (default: one combined list) / OR (grouped per seed, with input_keyword)"};
constexpr const cli::Flag* kFlags[] = {&kKeywords, &kOperator};

constexpr std::string_view kLong = R"(Recommend hashtag IDs from seed keywords.

The returned keyword_id values with keyword_status ONLINE feed the ad group body's "actions"
entries with action_scene HASHTAG_RELATED, in the same action_category_ids field that the
VIDEO_RELATED and CREATOR_RELATED scenes use (IDs of 'tool action-category list'). Do not mix
scenes within one entry.

Operator:
  AND   one combined list for all seeds (unrelated seeds can yield no result)
  OR    grouped per seed, each entry with its input_keyword

Required:
  --keywords   Up to 10 seed keywords

Optional:
  --operator   AND (default) / OR

Examples:
  qzcli tool hashtag recommend --keywords=fitness
  qzcli tool hashtag recommend --keywords=yoga,pilates --operator=AND
  qzcli tool hashtag recommend --keywords=yoga,coffee --operator=OR)";

// Keywords is a required list and Operator is passed as the raw string. call does not check the
// limit of 10 seeds or the operator value.
Result<core::Answer<api::tool::HashtagRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::HashtagRecommendRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                         .Keywords = ctx.list(kKeywords),
                                         .Operator = ctx.str(kOperator)};
  return api::tool::GetHashtagRecommend(s.client, req);
}

Status human(const api::tool::HashtagRecommendResponse& resp) {
  const auto& list = resp.recommend_keywords;
  int64_t online = 0;
  for (const auto& k : list) {
    // The bracketed prefix appears only when the entry carries an input_keyword, so grouped
    // results read as "[yoga] id=..." and ungrouped results have no prefix.
    std::string prefix = k.input_keyword.empty() ? "" : "[" + k.input_keyword + "] ";
    gofmt::outf("%sid=%-14s  %-8s  %s\n", prefix, k.keyword_id, k.keyword_status, k.keyword);
    // The comparison is exact and case-sensitive. It adds 1 only for the literal "ONLINE".
    online += k.keyword_status == "ONLINE";
  }
  onlineSummary(static_cast<int64_t>(list.size()), online);
  return {};
}

}  // namespace recommend

namespace info {

constexpr cli::Flag kKeywordIDs{.name = "keyword-ids", .kind = FlagKind::StringSlice, .usage = "Hashtag keyword IDs",
                                .required = true};
constexpr const cli::Flag* kFlags[] = {&kKeywordIDs};

constexpr std::string_view kLong = R"(Look up hashtags by keyword_id: name and status (ONLINE or OFFLINE). Use it to
confirm that a stored ID is still online before using it in "actions" with HASHTAG_RELATED.

Required:
  --keyword-ids   Hashtag keyword IDs

Examples:
  qzcli tool hashtag info --keyword-ids=123
  qzcli tool hashtag info --keyword-ids=123,456)";

// In JSON mode an answer whose data does not decode is still printed as it came.
Result<core::Answer<api::tool::HashtagGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The keyword IDs are sent in the order given on the command line, with no deduplication or
  // count check at this point.
  api::tool::HashtagGetRequest req{.AdvertiserID = s.settings.AdvertiserID, .KeywordIDs = ctx.list(kKeywordIDs)};
  return api::tool::GetHashtag(s.client, req, /*keepUndecodable=*/!ctx.human());
}

// Prints the same columns as recommend but without an input_keyword prefix, because this answer
// has no grouping by seed.
Status human(const api::tool::HashtagGetResponse& resp) {
  const auto& list = resp.keywords_status;
  int64_t online = 0;
  for (const auto& k : list) {
    gofmt::outf("id=%-14s  %-8s  %s\n", k.keyword_id, k.keyword_status, k.keyword);
    online += k.keyword_status == "ONLINE";
  }
  onlineSummary(static_cast<int64_t>(list.size()), online);
  return {};
}

}  // namespace info

}  // namespace hashtag

QZ_COMMAND(hashtagRecommendCmd, {
    .use = "recommend",
    .short_help = "Recommend hashtag IDs from seed keywords (GET /tool/hashtag/recommend/)",
    .long_help = hashtag::recommend::kLong,
    .flags = hashtag::recommend::kFlags,
    .run = cli::Answered<hashtag::recommend::call, hashtag::recommend::human>,
    .access = cli::Access::Advertiser,
});

QZ_COMMAND(hashtagInfoCmd, {
    .use = "info",
    .short_help = "Look up hashtag by keyword_id (GET /tool/hashtag/get/)",
    .long_help = hashtag::info::kLong,
    .flags = hashtag::info::kFlags,
    .run = cli::Answered<hashtag::info::call, hashtag::info::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(hashtagCmd, "hashtag", "Hashtag-targeting helpers (recommend, info)", hashtagRecommendCmd, hashtagInfoCmd);

}  // namespace qz::cmd::tool
