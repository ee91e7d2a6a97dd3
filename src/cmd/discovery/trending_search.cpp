/*
 * Defines the trending search command and its keyword child; both are asked for a business account
 * rather than an advertiser. call sends the business ID and the optional personalization flag to
 * GetTrendingSearch. keywordCall sends the same two values plus a search query. Both replies hold
 * a keyword list, which printKeywords writes one per line. search is registered with keyword as
 * its child, and search still runs on its own.
 */
#include "api/discovery/discovery.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

// `discovery trending search` runs by itself and is also the parent of `keyword`.
namespace qz::cmd::discovery {

namespace trending_search {

constexpr cli::Flag kBusinessID{.name = "business-id", .usage = "Business account open ID", .required = true};
constexpr cli::Flag kIsPersonalized{
    .name = "is-personalized", .kind = cli::FlagKind::Bool,
    .usage = "Personalize the keywords for the business account (sent only when given; default false)"};
constexpr cli::Flag kQuery{.name = "query", .usage = "Search query (max 255 characters)", .required = true};
// The parent's flag list leaves out kQuery. Only the keyword child's list includes it, so the
// query is required there and is not part of search's flags.
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kIsPersonalized};
constexpr const cli::Flag* kKeywordFlags[] = {&kBusinessID, &kQuery, &kIsPersonalized};

constexpr std::string_view kLong = R"(List the top 20 trending search keywords on Quazel.

This command is asked for a Quazel Business Account, not for an advertiser: the
advertiser ID is not used. The access token (--token, QUAZEL_ACCESS_TOKEN or the
credentials file) must be a platform account access token with the
discovery.search.words permission.

Required:
  --business-id       The business account's open ID, as returned by the user OAuth
                      token endpoint /qz_user/oauth2/token/

Optional:
  --is-personalized   true: keywords personalized for the account. Sent only when
                      given; the platform's default is false.

For keyword recommendations for a search query, see 'qzcli discovery trending search keyword'.

Example:
  qzcli discovery trending search --business-id=OPEN_ID --is-personalized)";

constexpr std::string_view kKeywordLong = R"(List 20 recommended search keywords for a search query.

This command is asked for a Quazel Business Account, not for an advertiser: the
advertiser ID is not used. The access token (--token, QUAZEL_ACCESS_TOKEN or the
credentials file) must be a platform account access token with the
discovery.search.words permission.

Required:
  --business-id       The business account's open ID, as returned by the user OAuth
                      token endpoint /qz_user/oauth2/token/
  --query             The search query, at most 255 characters

Optional:
  --is-personalized   true: recommendations personalized for the account. Sent only
                      when given; the platform's default is false.

Example:
  qzcli discovery trending search keyword --business-id=OPEN_ID --query="summer outfits")";

// One keyword per line.
Status printKeywords(const std::vector<std::string>& keywords) {
  // An empty list gets a note through errln but still returns success; the loop then prints
  // nothing.
  if (keywords.empty()) io::errln("no keywords returned");
  for (const auto& k : keywords) io::outln(k);
  return {};
}

Result<core::Answer<api::discovery::TrendingSearchResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // is-personalized is read through givenBool rather than as a plain bool, matching its usage text
  // that the value is sent only when the flag is given.
  return api::discovery::GetTrendingSearch(s.client, ctx.str(kBusinessID), cli::givenBool(ctx, kIsPersonalized));
}

Status human(const api::discovery::TrendingSearchResponse& resp) {
  return printKeywords(resp.search_keywords);
}

// Uses the same business ID and personalization handling as call, and adds the required query,
// which the usage text caps at 255 characters.
Result<core::Answer<api::discovery::TrendingSearchKeywordResponse>> keywordCall(cli::Ctx& ctx, cli::Session& s) {
  const api::discovery::TrendingSearchKeywordRequest req{
      .BusinessID = ctx.str(kBusinessID),
      .Query = ctx.str(kQuery),
      .IsPersonalized = cli::givenBool(ctx, kIsPersonalized),
  };
  return api::discovery::GetTrendingSearchKeyword(s.client, req);
}

// Both printers reduce to printKeywords because each response has a search_keywords list.
Status keywordHuman(const api::discovery::TrendingSearchKeywordResponse& resp) {
  return printKeywords(resp.search_keywords);
}

}  // namespace trending_search

QZ_COMMAND(trendingSearchKeywordCmd, {
    .use = "keyword",
    .short_help = "List 20 recommended search keywords for a query (GET /discovery/trending/search/keyword/)",
    .long_help = trending_search::kKeywordLong,
    .flags = trending_search::kKeywordFlags,
    .run = cli::Answered<trending_search::keywordCall, trending_search::keywordHuman>,
    .access = cli::Access::Client,
});

// trendingSearchChildren holds keyword alone and is passed below as the children of
// trendingSearchCmd.
QZ_CHILDREN(trendingSearchChildren, trendingSearchKeywordCmd);

QZ_COMMAND(trendingSearchCmd, {
    .use = "search",
    .short_help = "List top 20 trending search keywords (GET /discovery/trending/search/)",
    .long_help = trending_search::kLong,
    .flags = trending_search::kFlags,
    .run = cli::Answered<trending_search::call, trending_search::human>,
    .children = trendingSearchChildren,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::discovery
