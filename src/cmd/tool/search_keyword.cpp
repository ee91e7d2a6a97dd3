/*
 * Defines the `tool search-keyword` group with two subcommands, recommend and idea, each in its
 * own namespace with its own flags, help text, request builder and printer. Each call copies the
 * session's advertiser ID and the flag values into a request struct and sends it through the
 * session client. Each human prints the returned keywords. Both commands are registered with
 * QZ_COMMAND and bundled under the search-keyword name by QZ_GROUP at the end.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::tool {

namespace search_keyword {

using cli::FlagKind;

namespace recommend {

// None of the three input flags is marked required, although the help asks for exactly one of
// them. Nothing in this file checks which of search queries, ad IDs or landing page URLs was
// given.
constexpr cli::Flag kSearchQueries{.name = "search-queries", .kind = FlagKind::StringSlice,
                                   .usage = "Seed words (max 5, each max 80 chars, English only)"};
constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = FlagKind::StringSlice,
                           .usage = "A single ad ID (allowlisted feature)"};
constexpr cli::Flag kLandingPageURLs{.name = "landing-page-urls", .kind = FlagKind::StringSlice,
                                     .usage = "Up to 5 landing page URLs (allowlisted feature)"};
constexpr cli::Flag kRegions{.name = "regions", .kind = FlagKind::StringSlice,
                             .usage = "Region codes (default [\"US\"], the only supported region)"};
constexpr cli::Flag kOrderField{.name = "order-field",
                                .usage = "RELEVANCE (default for search queries) / MONTHLY_SEARCHES"};
constexpr cli::Flag kOrderType{.name = "order-type",
                               .usage = "ASC / DESC (default DESC; meaningful only with MONTHLY_SEARCHES)"};
// Int kind, read with ctx.integer. The 1-1000 range and the defaults quoted in these usage texts
// are not checked in this file.
constexpr cli::Flag kTotalSize{.name = "total-size", .kind = FlagKind::Int,
                               .usage = "Cap on all recommendations, 1-1000 (default 1000)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number, from 1 (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-1000 (default 50)"};
constexpr const cli::Flag* kFlags[] = {&kSearchQueries, &kAdIDs,     &kLandingPageURLs, &kRegions, &kOrderField,
                                       &kOrderType,     &kTotalSize, &kPage,            &kPageSize};

constexpr std::string_view kLong = R"(Recommend Search Ads keywords with their monthly search volume.

Input (exactly one of):
  --search-queries      Seed words: max 5, each max 80 chars, English only (available to everyone)
  --ad-ids              A single ad ID (allowlisted)
  --landing-page-urls   Up to 5 landing page URLs (allowlisted)
With ad IDs or landing page URLs only MONTHLY_SEARCHES with DESC is supported.

Optional:
  --regions       Region codes; default ["US"], the only region supported
  --order-field   RELEVANCE (default for search queries) / MONTHLY_SEARCHES
  --order-type    ASC / DESC (default DESC; meaningful only with MONTHLY_SEARCHES)
  --total-size    Cap on all recommendations, 1-1000 (default 1000)
  --page          Page number, from 1 (default 1)
  --page-size     1-1000 (default 50)

Examples:
  qzcli tool search-keyword recommend --search-queries=shoes
  qzcli tool search-keyword recommend --search-queries=shoes,boots --order-field=MONTHLY_SEARCHES
  qzcli tool search-keyword recommend --search-queries=shoes --total-size=20 --page-size=20)";

// All three input lists are placed in the request side by side, so whichever one the user filled
// is sent together with the others.
Result<core::Answer<api::tool::SearchKeywordRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::SearchKeywordRecommendRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .SearchQueries = ctx.list(kSearchQueries),
      .AdIDs = ctx.list(kAdIDs),
      .LandingPageURLs = ctx.list(kLandingPageURLs),
      .Regions = ctx.list(kRegions),
      .OrderField = ctx.str(kOrderField),
      .OrderType = ctx.str(kOrderType),
      .TotalSize = ctx.integer(kTotalSize),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::tool::GetSearchKeywordRecommend(s.client, req);
}

Status human(const api::tool::SearchKeywordRecommendResponse& r) {
  // Each row is the monthly search count left-aligned in ten columns, two spaces, then the
  // keyword. For example, 12000 and "running shoes" print as "12000       running shoes". The
  // footer is built from page_info.
  return output::PrintList(
      r.recommended_keywords, output::kNoHint, output::Page(r.page_info, output::Paging::SpacedShown),
      [](const auto& k) { gofmt::outf("%-10d  %s\n", k.monthly_searches, k.recommended_keyword); });
}

}  // namespace recommend

namespace idea {

// Keywords is the only required flag of idea. The ten-keyword and 80-character limits in its usage
// are not enforced here.
constexpr cli::Flag kKeywords{.name = "keywords", .kind = FlagKind::StringSlice,
                              .usage = "Seed keywords (max 10, each max 80 chars, English, lower case recommended)",
                              .required = true};
constexpr cli::Flag kOrderField{
    .name = "order-field",
    .usage = "AVG_MONTHLY_SEARCHES (default) / THREE_MONTH_CHANGE / YEAR_OVER_YEAR_CHANGE / COMPETITION"};
constexpr cli::Flag kOrderType{.name = "order-type", .usage = "ASC / DESC (default DESC)"};
constexpr cli::Flag kBrandType{.name = "brand-type", .usage = "BRAND / NON_BRAND / ALL (default ALL; US only)"};
// A list flag even though the usage allows at most one code. A longer list is passed through as
// given.
constexpr cli::Flag kCountryCodes{.name = "country-codes", .kind = FlagKind::StringSlice,
                                  .usage = "At most one of AU/BR/CA/FR/DE/IT/MX/SA/ES/AE/GB/US (default US)"};
constexpr const cli::Flag* kFlags[] = {&kKeywords, &kOrderField, &kOrderType, &kBrandType, &kCountryCodes};

constexpr std::string_view kLong = R"(Explore keyword ideas for planning: for each suggested keyword the monthly search
volume range, the three-month change (recent month against two months ago), the year-over-year
change (last month against the same month a year earlier), competition (HIGH / MEDIUM / LOW)
and the cost-per-click range in USD.
Use 'idea' for planning and 'recommend' for quick seed expansion.

Required:
  --keywords        Seed keywords: max 10, each max 80 chars, English, lower case recommended

Optional:
  --order-field     AVG_MONTHLY_SEARCHES (default) / THREE_MONTH_CHANGE / YEAR_OVER_YEAR_CHANGE / COMPETITION
  --order-type      ASC / DESC (default DESC)
  --brand-type      BRAND / NON_BRAND / ALL (default ALL; honored only for US)
  --country-codes   At most one of AU/BR/CA/FR/DE/IT/MX/SA/ES/AE/GB/US (default US; others allowlisted)

Examples:
  qzcli tool search-keyword idea --keywords=shoes
  qzcli tool search-keyword idea --keywords=yoga,pilates --order-field=THREE_MONTH_CHANGE
  qzcli tool search-keyword idea --keywords=sneakers --brand-type=NON_BRAND
  qzcli tool search-keyword idea --keywords=coffee --country-codes=GB --order-type=ASC)";

// Same pattern as recommend's call: the session advertiser plus five flag values, sent with
// GetSearchKeywordIdea.
Result<core::Answer<api::tool::SearchKeywordIdeaResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::SearchKeywordIdeaRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Keywords = ctx.list(kKeywords),
      .OrderField = ctx.str(kOrderField),
      .OrderType = ctx.str(kOrderType),
      .BrandType = ctx.str(kBrandType),
      .CountryCodes = ctx.list(kCountryCodes),
  };
  return api::tool::GetSearchKeywordIdea(s.client, req);
}

Status human(const api::tool::SearchKeywordIdeaResponse& r) {
  // The total volume range and the number of returned keywords go through errf, separate from the
  // outf table below. size() is cast to int64_t to match the %d directive.
  gofmt::errf("total_search_volume: %d ~ %d  (showing %d keywords)\n", r.total_search_volume_lower,
              r.total_search_volume_upper, static_cast<int64_t>(r.keywords.size()));
  // Header widths match the row format below. The keyword is padded to 40, and the 25-wide
  // searches column is filled by a ten-wide right-aligned lower bound, " ~", and a 12-wide
  // left-aligned upper bound.
  gofmt::outf("%-40s  %-25s  %-12s  %-9s  %-12s  %s\n", "keyword", "monthly_searches", "competition", "3mo_chg",
              "yoy_chg", "cpc_usd");
  // The change fields are scaled by 100 and printed with a sign. For example, 0.153 becomes "
  // +15.30%", padded to eight characters before the percent sign, and a yoy of -0.05 becomes
  // "-5.00%" padded to ten. CPC bounds print with three decimals, so 0.25 and 1.5 show as
  // "0.250~1.500".
  for (const auto& k : r.keywords)
    gofmt::outf("%-40s  %10d ~%-12d  %-12s  %+8.2f%%  %+10.2f%%  %.3f~%.3f\n", k.recommended_keyword,
                k.avg_monthly_searches_lower, k.avg_monthly_searches_upper, k.competition,
                k.three_month_change * 100, k.year_over_year_change * 100, k.estimated_cpc_lower,
                k.estimated_cpc_upper);
  // Always returns an empty Status; only recommend's printer goes through output::PrintList.
  return {};
}

}  // namespace idea

}  // namespace search_keyword

// Both subcommands use Access::Advertiser, and each run hook pairs its namespace's call and human
// through cli::Answered.
QZ_COMMAND(searchKeywordRecommendCmd, {
    .use = "recommend",
    .short_help = "Recommend Search-Ads keywords with monthly search volume (GET /tool/search_keyword/recommend/)",
    .long_help = search_keyword::recommend::kLong,
    .flags = search_keyword::recommend::kFlags,
    .run = cli::Answered<search_keyword::recommend::call, search_keyword::recommend::human>,
    .access = cli::Access::Advertiser,
});

QZ_COMMAND(searchKeywordIdeaCmd, {
    .use = "idea",
    .short_help = "Explore keyword ideas with volume range, trends, competition, CPC (GET /tool/search_keyword/keyword_idea/)",
    .long_help = search_keyword::idea::kLong,
    .flags = search_keyword::idea::kFlags,
    .run = cli::Answered<search_keyword::idea::call, search_keyword::idea::human>,
    .access = cli::Access::Advertiser,
});

// Groups the two subcommands under search-keyword, which gives paths such as qzcli tool
// search-keyword idea from the help examples.
QZ_GROUP(searchKeywordCmd, "search-keyword", "Search Ads keyword recommendation / idea exploration",
         searchKeywordRecommendCmd, searchKeywordIdeaCmd);

}  // namespace qz::cmd::tool
