/*
 * Drives the adgroup get, review-info, quota and appeal subcommands through table-driven cases.
 * Each case pairs command-line arguments with the exact request expected, an optional canned
 * reply, and the expected stdout, stderr and exit status. Each TEST builds small helpers for the
 * expected request, then passes its cases to runCommandCases with the command prefix and a
 * fallback reply for cases that give none. Cases without a .sent request are argument checks that
 * fail before sending; API and decode failures end with status 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Exact raw query for a request carrying the advertiser alone. Comparing the raw string, not a key
// map, also proves that no other parameter is added. The get and quota tests share it.
const std::string kOnlyAdvertiser = std::string("advertiser_id=") + kTestAdvertiser;

// ---- get --------------------------------------------------------------------------------------

TEST(AdgroupGet, QueryHumanLayoutAndErrors) {
  // Builds the expected get request from ordered key/value pairs. An empty value marks a key that
  // must not be sent, so {"page",""} asserts that page is left out.
  const auto get = [](std::vector<std::pair<std::string, std::string>> keys) {  // "" = absent
    return Sent{.method = "GET", .path = "/adgroup/get/", .keys = std::move(keys)};
  };
  const Sent only{.method = "GET", .path = "/adgroup/get/", .raw_query = kOnlyAdvertiser};
  // Pretty-printed form of the fallback reply {"list":[]}, with two-space indent and a trailing
  // newline. Every case that relies on that reply expects this output.
  const std::string empty = "{\n  \"list\": []\n}\n";
  runCommandCases(
      {
          // JSON mode sends only the advertiser by default.
          {.args = {},
           .sent = only,
           .out = "{\n  \"list\": [\n    {\n      \"adgroup_id\": \"1\",\n      \"budget\": 1e2\n    }\n  ]\n}\n",
           .reply = Reply::ok(R"({"list":[{"adgroup_id":"1","budget":1e2}]})")},
          {.args = {"--split-test-enabled=false"},
           .sent = get({{"filtering", R"({"split_test_enabled":false})"}}),
           .out = empty},
          {.args = {"--split-test-enabled"},
           .sent = get({{"filtering", R"({"split_test_enabled":true})"}}),
           .out = empty},
          {.args = {"--adgroup-name", "a&b", "--campaign-automation-type", "MANUAL", "--billing-events=CPC,OCPM"},
           .sent = get({{"filtering",
                         R"({"campaign_automation_type":"MANUAL","adgroup_name":"a\u0026b","billing_events":["CPC","OCPM"]})"}}),
           .out = empty},
          {.args = {"--page=-3", "--page-size=5000"},
           .sent = get({{"page", ""}, {"page_size", "5000"}, {"filtering", ""}}),
           .out = empty},
          {.args = {"--fields=adgroup_id,budget"},
           .sent = get({{"fields", R"(["adgroup_id","budget"])"}}),
           .out = empty},
          // The human layout pads without cutting and uses %g.
          {.args = {"--human"},
           .sent = only,
           .out = "1  short                           campaign=c  status=ENABLE/OK  budget=1500.5  promo=WEBSITE  "
                  "goal=CLICK\n"
                  "2  a name of exactly forty-five characters long!  campaign=c  status=DISABLE/X  budget=2e+06  promo=  "
                  "goal=\n",
           .err = "page 2/3 (total=5, page_size=2)\n",
           .reply = Reply::ok(R"({"list":[
    {"adgroup_id":"1","adgroup_name":"short","campaign_id":"c","operation_status":"ENABLE","secondary_status":"OK",
     "budget":1500.5,"promotion_type":"WEBSITE","optimization_goal":"CLICK"},
    {"adgroup_id":"2","adgroup_name":"a name of exactly forty-five characters long!","campaign_id":"c",
     "operation_status":"DISABLE","secondary_status":"X","budget":2000000}],
    "page_info":{"page":2,"page_size":2,"total_number":5,"total_page":3}})")},
          {.args = {"--human"},
           .sent = only,
           .err = "no ad groups returned\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
          {.args = {},
           .sent = only,
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"bad filtering\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "bad filtering")},
          {.args = {},
           .sent = only,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field AdgroupInfo.list.budget "
                  "of type float64\n",
           .reply = Reply::ok(R"({"list":[{"budget":"10"}]})")},
      },
      {.prefix = {"adgroup", "get"}, .reply = Reply::ok(R"({"list":[]})"), .reply_path = "/adgroup/get/"});
}

// ---- review-info ------------------------------------------------------------------------------

TEST(AdgroupReviewInfo, IDsLangHumanLinesAndErrors) {
  // Unlike the get helper, this takes a key map, so each case lists the advertiser id itself.
  const auto get = [](std::map<std::string, std::string> query) {
    return Sent{.method = "GET", .path = "/adgroup/review_info/", .query = std::move(query)};
  };
  // Builds "1,2,...,25"; the first case expects all 25 ids in one adgroup_ids array, each as a
  // JSON string.
  std::string ids;
  for (int i = 1; i <= 25; ++i) ids += (i > 1 ? "," : "") + std::to_string(i);
  // Human lines take the id from the map key, so G1 prints as G1 although its entry says
  // adgroup_id "other". The flag reads contains_rejected_ads when present, otherwise
  // contain_rejected_ads. So G1, which has only contain_=true, prints true, while G3, with
  // contains_=false and contain_=true, prints false. ad_review_map is ignored, and an empty {}
  // reply prints nothing.
  runCommandCases(
      {
          // All ids are sent, and the language.
          {.args = {"--adgroup-ids", ids, "--lang", "en"},
           .sent = get({{"advertiser_id", kTestAdvertiser},
                        {"adgroup_ids", R"(["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16",)"
                                        R"("17","18","19","20","21","22","23","24","25"])"},
                        {"lang", "en"}}),
           .out = "{\n  \"ad_group_review_map\": {}\n}\n"},
          // Human lines use the map key and either rejected flag.
          {.args = {"--adgroup-ids=G1,G2,G3", "--human"},
           .sent = get({{"advertiser_id", kTestAdvertiser}, {"adgroup_ids", R"(["G1","G2","G3"])"}}),
           .out = "G1  approved=false  review=REJECT  appeal=NONE  contains_rejected_ads=true\n"
                  "G2  approved=true  review=PASS  appeal=  contains_rejected_ads=false\n"
                  "G3  approved=false  review=  appeal=  contains_rejected_ads=false\n",
           .reply = Reply::ok(R"({
    "ad_review_map":{"ad1":{"whatever":[1,2]}},
    "ad_group_review_map":{
      "G1":{"adgroup_id":"other","is_approved":false,"review_status":"REJECT","appeal_status":"NONE","contain_rejected_ads":true,"reject_info":[{"a":1}]},
      "G2":{"is_approved":true,"review_status":"PASS","appeal_status":""},
      "G3":{"contains_rejected_ads":false,"contain_rejected_ads":true}}})")},
          {.args = {"--adgroup-ids=G1", "--human"},
           .sent = get({{"advertiser_id", kTestAdvertiser}, {"adgroup_ids", R"(["G1"])"}}),
           .reply = Reply::ok(R"({})")},
          {.args = {"--adgroup-ids="}, .status = 1, .err = "Error: adgroup_ids is required (max 20)\n"},
          {.args = {"--adgroup-ids=1"},
           .sent = get({{"advertiser_id", kTestAdvertiser}, {"adgroup_ids", R"(["1"])"}}),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"denied\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "denied")},
      },
      {.prefix = {"adgroup", "review-info"},
       .reply = Reply::ok(R"({"ad_group_review_map":{}})"),
       .reply_path = "/adgroup/review_info/"});
}

// ---- quota ------------------------------------------------------------------------------------

TEST(AdgroupQuota, BothModesGuardAndPlatformError) {
  // Quota sends the advertiser alone in both output modes.
  const Sent only{.method = "GET", .path = "/adgroup/quota/", .raw_query = kOnlyAdvertiser};
  // Human mode computes available as total minus used without clamping: 5000-0 gives 5000, and
  // 10-12 gives -2. With the advertiser environment variable emptied and no flag, the command
  // fails before sending and names all three ways to supply the id.
  runCommandCases(
      {
          {.args = {}, .sent = only, .out = "{\n  \"total_adgroup_quota\": 5000,\n  \"used_adgroup_quota\": 0\n}\n"},
          {.args = {"--human"}, .sent = only, .out = "total=5000 used=0 available=5000\n"},
          {.args = {"--human"},
           .sent = only,
           .out = "total=10 used=12 available=-2\n",
           .reply = Reply::ok(R"({"total_adgroup_quota":10,"used_adgroup_quota":12})")},
          {.args = {},
           .status = 1,
           .err = "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run "
                  "`qzcli auth set --advertiser-id=...`\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {},
           .sent = only,
           .status = 1,
           .err = "Error: quazel api error: code=40105 message=\"token expired\" request_id=rid-1\n",
           .reply = Reply::apiError(40105, "token expired")},
      },
      {.prefix = {"adgroup", "quota"},
       .reply = Reply::ok(R"({"total_adgroup_quota":5000,"used_adgroup_quota":0})"),
       .reply_path = "/adgroup/quota/"});
}

// ---- appeal -----------------------------------------------------------------------------------

TEST(AdgroupAppeal, BodyHumanDryRunAndFailures) {
  // Expected appeal POST, compared as an exact body string, so key order and escaping both matter.
  const auto post = [](std::string body) {
    return Sent{.method = "POST", .path = "/adgroup/appeal/", .body = std::move(body)};
  };
  const Sent onlyG = post(R"({"advertiser_id":"1234567890","adgroup_id":"G"})");
  runCommandCases(
      {
          // The body holds the optional keys only when given.
          {.args = {"--adgroup-id=G"}, .sent = onlyG, .out = "null\n"},
          {.args = {"--adgroup-id=G", "--ad-id=A", "--appeal-reason=fixed <now>", "--attachment=u1", "--attachment=u2"},
           .sent = post(R"({"advertiser_id":"1234567890","adgroup_id":"G","ad_id":"A","appeal_reason":"fixed \u003cnow\u003e",)"
                        R"("attachment_list":["u1","u2"]})"),
           .out = "null\n"},
          // Human mode confirms on stdout.
          {.args = {"--adgroup-id=G7", "--human"},
           .sent = post(R"({"advertiser_id":"1234567890","adgroup_id":"G7"})"),
           .out = "appeal submitted for adgroup=G7\n",
           .reply = Reply::ok(R"({"anything":1})")},
          // The dry run is unchecked and sends nothing.
          {.args = {"--adgroup-id=", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"adgroup_id\": \"\"\n}\n",
           .err = "DRY RUN: not calling Quazel. Body that would be sent:\n"},
          {.args = {"--adgroup-id="}, .status = 1, .err = "Error: adgroup_id is required\n"},
          {.args = {"--adgroup-id=G"},
           .sent = onlyG,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go value of type AdgroupAppealResponse\n",
           .reply = Reply::ok("[1]")},
          {.args = {"--adgroup-id=G"},
           .sent = onlyG,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"not rejected\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "not rejected")},
      },
      {.prefix = {"adgroup", "appeal"}, .reply = Reply::ok("null"), .reply_path = "/adgroup/appeal/"});
}

}  // namespace QZ_TU
