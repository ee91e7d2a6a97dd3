/*
 * Tests the diagnosis, bid, open-url and url-validate tools. For each one it checks the request
 * built from the flags, the local checks that refuse bad input, and the --human layouts. Cases are
 * tables run through runCommandCases, where `keys` compares selected query keys and `raw_query`
 * compares the whole query string. ids() builds long comma lists for the size-limit cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Returns "1,2,...,n" with no trailing comma: ids(3) is "1,2,3", and any n below 1 gives an empty
// string.
std::string ids(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(i + 1);
  return s;
}

// Either adgroup_id or ad_ids is needed. Up to 50 ad ids are accepted and 51 are refused. An empty
// element ("1,") is refused even when adgroup_id is given. The 50-id case lists only two keys, so
// ad_ids is not compared there.
TEST(ToolDiagnosisSearchHealth, QueryAndChecks) {
  runCommandCases(
      {
          {.args = {"--adgroup-id=5"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/diagnosis/search/health/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"adgroup_id", "5"}, {"ad_ids", ""}}},
           .out = "{}\n"},
          {.args = {"--ad-ids=1,2"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/diagnosis/search/health/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"ad_ids", R"(["1","2"])"}, {"adgroup_id", ""}}},
           .out = "{}\n"},
          {.args = {"--ad-ids=" + ids(50), "--adgroup-id=5"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/diagnosis/search/health/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"adgroup_id", "5"}}},
           .out = "{}\n"},
          refused({}, "either adgroup_id or ad_ids is required"),
          refused({"--ad-ids=" + ids(51)}, "ad_ids max is 50, got 51"),
          refused({"--ad-ids=1,", "--adgroup-id=5"}, "ad_ids[1] is empty"),
      },
      {.prefix = {"tool", "diagnosis", "search-health"}, .reply_path = "/tool/diagnosis/search/health/"});
}

// Without flags, filtering is empty. Otherwise it is a JSON object with adgroup_ids first, then
// issue_category. Issue categories are passed through without a case check ("event_track" is kept
// as given).
TEST(ToolDiagnosisGet, QueryAndFilter) {
  std::string quoted;
  // Builds the JSON form of ids(25): i=1 adds "\"1\"", and each later i adds ",\"i\"", giving
  // "\"1\",\"2\",...,\"25\"".
  for (int i = 1; i <= 25; ++i) quoted += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\"";
  runCommandCases(
      {
          {.args = {},
           .sent = Sent{.method = "GET",
                        .path = "/tool/diagnosis/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"filtering", ""}}},
           .out = "{}\n"},
          {.args = {"--issue-category=CREATIVE"},
           .sent =
               Sent{.method = "GET",
                    .path = "/tool/diagnosis/get/",
                    .keys = {{"advertiser_id", kTestAdvertiser}, {"filtering", R"({"issue_category":["CREATIVE"]})"}}},
           .out = "{}\n"},
          {.args = {"--adgroup-ids=" + ids(25), "--issue-category=BID_AND_BUDGET,event_track"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/diagnosis/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"filtering", R"({"adgroup_ids":[)" + quoted +
                                                   R"(],"issue_category":["BID_AND_BUDGET","event_track"]})"}}},
           .out = "{}\n"},
      },
      {.prefix = {"tool", "diagnosis", "get"}, .reply_path = "/tool/diagnosis/get/"});
}

// The prefix carries --external-action=CLICK, so every case has it unless a later
// "--external-action=" sets it empty, which is refused. The body order is advertiser_id,
// campaign_id when given, objective_type, location_ids, external_action. The objective must be
// TRAFFIC or WEB_CONVERSIONS in upper case.
TEST(ToolBidRecommend, BodyAndChecks) {
  const std::string adv = std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(",)";
  runCommandCases(
      {
          {.args = {"--objective-type=TRAFFIC", "--location-ids=6252001"},
           .sent = Sent{.method = "POST",
                        .path = "/tool/bid/recommend/",
                        .body = adv +
                                R"("objective_type":"TRAFFIC","location_ids":["6252001"],"external_action":"CLICK"})"},
           .out = "{}\n"},
          {.args = {"--objective-type=WEB_CONVERSIONS", "--location-ids=1,2", "--campaign-id=9"},
           .sent =
               Sent{.method = "POST",
                    .path = "/tool/bid/recommend/",
                    .body = adv + R"("campaign_id":"9","objective_type":"WEB_CONVERSIONS","location_ids":["1","2"],)"
                                  R"("external_action":"CLICK"})"},
           .out = "{}\n"},
          refused({"--objective-type=REACH", "--location-ids=1"},
                  "objective_type \"REACH\" invalid; want TRAFFIC or WEB_CONVERSIONS"),
          refused({"--objective-type=traffic", "--location-ids=1"},
                  "objective_type \"traffic\" invalid; want TRAFFIC or WEB_CONVERSIONS"),
          refused({"--objective-type=", "--location-ids="}, "objective_type is required (TRAFFIC or WEB_CONVERSIONS)"),
          refused({"--objective-type=TRAFFIC", "--location-ids="}, "location_ids is required (at least 1)"),
          refused({"--objective-type=TRAFFIC", "--location-ids=1,"}, "location_ids[1] is empty"),
          refused({"--objective-type=TRAFFIC", "--location-ids=1", "--external-action="},
                  "external_action is required (the conversion event)"),
      },
      {.prefix = {"tool", "bid", "recommend", "--external-action=CLICK"}, .reply_path = "/tool/bid/recommend/"});
}

// A url containing "?", "&" and "=" is expected as the url key's value. The second case does not
// list url, so it checks only url_type. url_type must be one of six upper-case values. An empty
// url or url_type is refused as required.
TEST(ToolOpenURL, QueryAndChecks) {
  runCommandCases(
      {
          {.args = {"--url=https://q.example/@a?x=1&y=2", "--url-type=USER_PROFILE"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/open_url/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"url", "https://q.example/@a?x=1&y=2"},
                                 {"url_type", "USER_PROFILE"}}},
           .out = "{}\n"},
          {.args = {"--url=u", "--url-type=STICKER_SHOOTER"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/open_url/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"url_type", "STICKER_SHOOTER"}}},
           .out = "{}\n"},
          refused({"--url=u", "--url-type=video"},
                  "url_type \"video\" invalid; want USER_PROFILE / VIDEO / HASHTAG_CHALLENGE / MUSIC / STICKER / "
                  "STICKER_SHOOTER"),
          refused(
              {"--url=u", "--url-type="},
              "url_type is required (USER_PROFILE / VIDEO / HASHTAG_CHALLENGE / MUSIC / STICKER / STICKER_SHOOTER)"),
          refused({"--url=", "--url-type=VIDEO"}, "url is required"),
      },
      {.prefix = {"tool", "open-url"}, .reply_path = "/tool/open_url/"});
}

// A custom-scheme url is sent as the url key, and an empty --url is refused.
TEST(ToolURLValidate, QueryAndChecks) {
  runCommandCases(
      {
          {.args = {"--url=myapp://p/1"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/url_validate/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"url", "myapp://p/1"}}},
           .out = "{}\n"},
          refused({"--url="}, "url is required"),
      },
      {.prefix = {"tool", "url-validate"}, .reply_path = "/tool/url_validate/"});
}

TEST(ToolDiagnosisAndURLs, HumanLayouts) {
  // Compared as the exact query string, with keys in alphabetical order.
  const Sent health{.method = "GET",
                    .path = "/tool/diagnosis/search/health/",
                    .raw_query = "adgroup_id=5&advertiser_id=1234567890"};
  const Sent diagnosis{.method = "GET", .path = "/tool/diagnosis/get/", .raw_query = "advertiser_id=1234567890"};
  const Sent openURL{.method = "GET",
                     .path = "/tool/open_url/",
                     .raw_query = "advertiser_id=1234567890&url=u&url_type=STICKER"};
  const Sent validate{.method = "GET",
                      .path = "/tool/url_validate/",
                      .raw_query = "advertiser_id=1234567890&url=myapp%3A%2F%2Fx"};
  runCommandCases(
      {
          {.args = {"diagnosis", "search-health", "--adgroup-id=5"},
           .sent = health,
           .out = "overall: HEALTHY\n"
                  "search_volume: HIGH  monthly=12000  total_keywords=30  relevant=20\n"
                  "bid_budget: OK  bid_suggestion=RAISE  suggested=1.50\n"
                  "keyword_relevance:\n"
                  "  77  RELEVANT  relevant=2 [yoga yoga mat]  irrelevant=0 []\n"
                  "  adgroup=5  IRRELEVANT  relevant=0 []  irrelevant=1 [car]\n",
           .reply = Reply::ok(R"({"search_health_status":"HEALTHY",
      "search_volume":{"diagnosis_result":"HIGH","total_monthly_searches":12000,"total_keyword_count":99},
      "bid_budget":{"bid_budget_status":"OK","bid_suggestion_status":"RAISE","suggested_value":"1.50"},
      "total_keyword_count":30,"total_relevant_keyword_count":20,
      "keyword_relevance":[
        {"adgroup_id":"5","ad_id":"77","keyword_relevance_status":"RELEVANT","relevant_keyword_count":2,
         "relevant_keywords":["yoga","yoga mat"]},
        {"adgroup_id":"5","keyword_relevance_status":"IRRELEVANT","irrelevant_keyword_count":1,
         "irrelevant_keywords":["car"]}]})")},
          {.args = {"diagnosis", "search-health", "--adgroup-id=5"},
           .sent = health,
           .out = "overall: \n"
                  "search_volume:   monthly=0  total_keywords=0  relevant=0\n"
                  "bid_budget: OK  bid_suggestion=\n"
                  "keyword_relevance:\n",
           .reply = Reply::ok(R"({"bid_budget":{"bid_budget_status":"OK"}})")},
          {.args = {"diagnosis", "get"},
           .sent = diagnosis,
           .out = "5  Été  diagnosed_at=2026-12-01 10:00:00\n"
                  "  creative   NOBGM  ad=77  vid=v9  s1\n"
                  "  bid/budget BID_EDR  ad=78  bid=1.5->2  budget=100->1.5e+06  s2\n"
                  "    bid_edr_info x3\n"
                  "    budget_edr_info x1\n"
                  "  bid/budget SUGGEST_BID  ad=  bid=1e-05->0  budget=0->0  s3\n"
                  "  event      PIXEL  pixel=p1 (C1)  s4\n"
                  "6  B  diagnosed_at=t\n",
           .reply = Reply::ok(R"({"results":[
      {"adgroup_id":"5","adgroup_name":"Été","diagnosis":{"diagnosis_time":"2026-12-01 10:00:00","suggestions":[
        {"creative":[{"issue_suggestion":"NOBGM","ad_id":"77","vid":"v9","suggestion_id":"s1"}],
         "bid_and_budget":[
           {"issue_suggestion":"BID_EDR","ad_id":"78","bid":1.5,"suggest_bid":2,"budget":100,"suggest_budget":1500000,
            "cost_floor":0.3,"suggestion_id":"s2","bid_edr_info":[{},{},{}],"budget_edr_info":[{"cpa":1}]},
           {"issue_suggestion":"SUGGEST_BID","suggestion_id":"s3","bid":0.00001}],
         "event_track":[{"issue_suggestion":"PIXEL","pixel_id":"p1","pixel_code":"C1","suggestion_id":"s4"}]}]}},
      {"adgroup_id":"6","adgroup_name":"B","diagnosis":{"diagnosis_time":"t"}}]})")},
          {.args = {"diagnosis", "get"},
           .sent = diagnosis,
           .err = "no diagnoses (no active ad groups have suggestions)\n",
           .reply = Reply::ok(R"({"results":[]})")},
          {.args = {"bid", "recommend", "--objective-type=TRAFFIC", "--location-ids=1", "--external-action=CLICK"},
           .sent = Sent{.method = "POST",
                        .path = "/tool/bid/recommend/",
                        .body = std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                                R"(","objective_type":"TRAFFIC","location_ids":["1"],"external_action":"CLICK"})"},
           .out = "bid=0.35 (use as bid_price when bid_type=BID_TYPE_CUSTOM; account currency)\n",
           .reply = Reply::ok(R"({"bid":0.35})")},
          {.args = {"open-url", "--url=u", "--url-type=STICKER"},
           .sent = openURL,
           .out = "open_url: quazel://sticker/1\nsupported_regions: [US FR]\n",
           .reply = Reply::ok(R"({"open_url":"quazel://sticker/1","supported_regions":["US","FR"]})")},
          {.args = {"open-url", "--url=u", "--url-type=STICKER"},
           .sent = openURL,
           .out = "open_url: quazel://user/1\n",
           .reply = Reply::ok(R"({"open_url":"quazel://user/1"})")},
          // The landing page block comes first.
          {.args = {"url-validate", "--url=myapp://x"},
           .sent = validate,
           .out = "url=myapp://x\n  is_valid_url=true  is_scheme_link=false  is_valid_scheme=false\n",
           .reply = Reply::ok(R"({"landing_page_url_info":{"validate_info":{"is_valid_url":true}},
           "url_info":{"validate_info":{"is_scheme_link":true,"is_valid_url":true,"is_valid_scheme":true}}})")},
          {.args = {"url-validate", "--url=myapp://x"},
           .sent = validate,
           .out = "url=myapp://x\n  is_valid_url=false  is_scheme_link=true  is_valid_scheme=true\n",
           .reply = Reply::ok(R"({"url_info":{"validate_info":{"is_scheme_link":true,"is_valid_scheme":true}}})")},
          {.args = {"url-validate", "--url=myapp://x"},
           .sent = validate,
           .out = "url=myapp://x\n  is_valid_url=false  is_scheme_link=false  is_valid_scheme=false\n",
           .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"tool"}, .suffix = {"--human"}});
}

}  // namespace QZ_TU
