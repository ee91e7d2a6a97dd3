/*
 * Checks the search-keyword recommend and idea commands. The first two tests run flag sets through
 * runCommandCases to pin either the GET query each one sends or the exact error that stops it,
 * covering list sizes, item lengths, enum spellings and numeric ranges. The last test feeds
 * scripted replies in --human mode to pin the printed columns and the summary written to stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Recommend needs exactly one source among search_queries, ad_ids and landing_page_urls. Giving
// none fails, and so does giving two.
TEST(ToolSearchKeywordRecommend, QueryAndChecks) {
  // 81 characters is one over the 80-character limit that the too-long cases check.
  const std::string s81(81, 'x');
  // With no --regions the query still carries regions ["US"], and --regions=CA replaces it.
  // --page-size=0 leaves page_size empty in the query while --page=2 is sent, yet a page size of
  // 1001 is refused. total_size accepts 1000 and refuses 1001 and -5. In a, plus s81 the first
  // item passes, so the error names index 1. Counts are capped per source: 5 queries, 1 ad id and
  // 5 URLs.
  runCommandCases(
      {
          refused({}, "one of search_queries / ad_ids / landing_page_urls is required"),
          refused({"--search-queries=a", "--ad-ids=1"},
                  "search_queries / ad_ids / landing_page_urls are mutually exclusive (specify exactly one)"),
          {.args = {"--search-queries=shoes"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/search_keyword/recommend/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"regions", R"(["US"])"},
                                 {"search_queries", R"(["shoes"])"},
                                 {"page", ""},
                                 {"page_size", ""},
                                 {"total_size", ""},
                                 {"order_field", ""},
                                 {"order_type", ""}}},
           .out = "{}\n"},
          {.args = {"--ad-ids=7", "--regions=CA", "--order-field=MONTHLY_SEARCHES", "--order-type=DESC"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/search_keyword/recommend/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"regions", R"(["CA"])"},
                                 {"ad_ids", R"(["7"])"},
                                 {"order_field", "MONTHLY_SEARCHES"},
                                 {"order_type", "DESC"},
                                 {"search_queries", ""}}},
           .out = "{}\n"},
          {.args = {"--landing-page-urls=https://x.example", "--total-size=1000", "--page=2", "--page-size=0"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/search_keyword/recommend/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"landing_page_urls", R"(["https://x.example"])"},
                                 {"total_size", "1000"},
                                 {"page", "2"},
                                 {"page_size", ""}}},
           .out = "{}\n"},
          refused({"--search-queries=a,b,c,d,e,f"}, "search_queries max is 5, got 6"),
          refused({"--search-queries=a,,b"}, "search_queries[1] is empty"),
          refused({"--search-queries=a," + s81}, "search_queries[1] too long (max 80 chars), got 81"),
          refused({"--ad-ids=1,2"}, "ad_ids max is 1, got 2"),
          refused({"--landing-page-urls=1,2,3,4,5,6"}, "landing_page_urls max is 5, got 6"),
          refused({"--search-queries=a", "--order-field=relevance"},
                  "order_field \"relevance\" invalid; want RELEVANCE or MONTHLY_SEARCHES"),
          refused({"--search-queries=a", "--order-type=asc"}, "order_type \"asc\" invalid; want ASC or DESC"),
          refused({"--search-queries=a", "--total-size=1001"}, "total_size must be 1-1000, got 1001"),
          refused({"--search-queries=a", "--total-size=-5"}, "total_size must be 1-1000, got -5"),
          refused({"--search-queries=a", "--page-size=1001"}, "page_size must be 1-1000, got 1001"),
          refused({"--search-queries=a", "--page=-1"}, "page must be ≥1, got -1"),
      },
      {.prefix = {"tool", "search-keyword", "recommend"}, .reply_path = "/tool/search_keyword/recommend/"});
}

// Idea takes up to 10 keywords of at most 80 characters each, its own set of order fields, and at
// most one upper-case country code from a fixed list.
TEST(ToolSearchKeywordIdea, QueryAndChecks) {
  // Built as one string, so --keywords=+s81 is a single item and the error names keywords[0].
  const std::string s81(81, 'x');
  // Unlike recommend's regions, no country default appears: country_codes stays empty without the
  // flag. RELEVANCE, valid for recommend, is refused here. Lower-case gb fails the country list,
  // so codes must match exactly. --keywords= with nothing after it counts as no keywords, giving
  // the required error rather than an empty-item error.
  runCommandCases(
      {
          {.args = {"--keywords=shoes"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/search_keyword/keyword_idea/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"keywords", R"(["shoes"])"},
                                 {"country_codes", ""},
                                 {"brand_type", ""}}},
           .out = "{}\n"},
          {.args = {"--keywords=a,b", "--order-field=COMPETITION", "--order-type=ASC", "--brand-type=NON_BRAND",
                    "--country-codes=GB"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/search_keyword/keyword_idea/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"keywords", R"(["a","b"])"},
                                 {"order_field", "COMPETITION"},
                                 {"order_type", "ASC"},
                                 {"brand_type", "NON_BRAND"},
                                 {"country_codes", R"(["GB"])"}}},
           .out = "{}\n"},
          refused({"--keywords="}, "keywords is required (at least 1)"),
          refused({"--keywords=1,2,3,4,5,6,7,8,9,10,11"}, "keywords max is 10, got 11"),
          refused({"--keywords=a,"}, "keywords[1] is empty"),
          refused({"--keywords=" + s81}, "keywords[0] too long (max 80 chars), got 81"),
          refused({"--keywords=a", "--order-field=RELEVANCE"},
                  "order_field \"RELEVANCE\" invalid; want AVG_MONTHLY_SEARCHES / THREE_MONTH_CHANGE / "
                  "YEAR_OVER_YEAR_CHANGE / COMPETITION"),
          refused({"--keywords=a", "--order-type=up"}, "order_type \"up\" invalid; want ASC or DESC"),
          refused({"--keywords=a", "--brand-type=brand"}, "brand_type \"brand\" invalid; want BRAND / NON_BRAND / ALL"),
          refused({"--keywords=a", "--country-codes=GB,US"}, "country_codes max is 1, got 2"),
          refused({"--keywords=a", "--country-codes=gb"},
                  "country_codes[0] \"gb\" invalid; want one of AU/BR/CA/FR/DE/IT/MX/SA/ES/AE/GB/US"),
      },
      {.prefix = {"tool", "search-keyword", "idea"}, .reply_path = "/tool/search_keyword/keyword_idea/"});
}

// Both layouts print rows on stdout and a one-line summary on stderr.
TEST(ToolSearchKeyword, HumanLayouts) {
  // Recommend rows put monthly_searches left-aligned in a 12-character column before the keyword,
  // as in 12345 followed by seven spaces. The summary takes page and total_page from page_info
  // (1/3), total_number (120) and the number of rows shown (2). Idea turns ratios into signed
  // percentages with two decimals, so 0.125 prints as +12.50% and -0.5 as -50.00%. It shows the
  // search range as 1000 ~10000 and the CPC range to three decimals, so 1.2345 prints as 1.234.
  runCommandCases(
      {
          {.args = {"recommend", "--search-queries=shoes"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/search_keyword/recommend/",
                        .raw_query = "advertiser_id=1234567890&regions=%5B%22US%22%5D&search_queries=%5B%22shoes%22%5D"},
           .out = "12345       shoes\n7           boots\n",
           .err = "page 1/3  total 120  shown 2\n",
           .reply = Reply::ok(R"({"recommended_keywords":[{"recommended_keyword":"shoes","monthly_searches":12345},
                    {"recommended_keyword":"boots","monthly_searches":7}],
                    "page_info":{"page":1,"page_size":50,"total_number":120,"total_page":3}})")},
          // The idea layout keeps its header.
          {.args = {"idea", "--keywords=shoes"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/search_keyword/keyword_idea/",
                        .raw_query = "advertiser_id=1234567890&keywords=%5B%22shoes%22%5D"},
           .out = "keyword                                   monthly_searches           competition   3mo_chg    "
                  "yoy_chg       cpc_usd\n"
                  "running shoes                                   1000 ~10000         HIGH            +12.50%      "
                  "-50.00%  0.500~1.234\n",
           .err = "total_search_volume: 100 ~ 1000  (showing 1 keywords)\n",
           .reply = Reply::ok(R"({"total_search_volume_lower":100,"total_search_volume_upper":1000,"keywords":[
                    {"recommended_keyword":"running shoes","avg_monthly_searches_lower":1000,
                     "avg_monthly_searches_upper":10000,"three_month_change":0.125,"year_over_year_change":-0.5,
                     "competition":"HIGH","estimated_cpc_lower":0.5,"estimated_cpc_upper":1.2345}]})")},
      },
      {.prefix = {"tool", "search-keyword"}, .suffix = {"--human"}});
}

}  // namespace QZ_TU
