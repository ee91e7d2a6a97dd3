/*
 * Tests the creative report get command, which sends a GET whose query is built from flags and
 * prints the report list. Most cases check only chosen query keys through keys, where an empty
 * wanted value means the key must be absent. That lets each case look only at the keys its flags
 * touch. The tests cover how flags map to the query, the rule that an advertiser ID or an ID list
 * is required, human output in Go's map format, and how decode and API errors appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kPath = "/creative/report/get/";
// JSON-mode output for the empty-list reply that most cases share.
const std::string kList = "{\n  \"list\": []\n}\n";

// The query keys the flags send (a wanted value "" means the key is absent).
Sent keys(std::vector<std::pair<std::string, std::string>> want) {
  return {.method = "GET", .path = kPath, .keys = std::move(want)};
}

TEST(CreativeReportGet, JsonModePrintsDataAndSendsOnlyTheAdvertiser) {
  // The full command words are in args and there are no shared options, so the case carries its
  // own reply. The exact query shows that by default only advertiser_id is sent.
  runCommandCases({{.args = {"creative", "report", "get"},
                    .sent = getQuery(kPath, std::string("advertiser_id=") + kTestAdvertiser),
                    .out = "{\n  \"list\": [\n    {\n      \"info\": {\n        \"id\": \"1\"\n      },\n      \"metrics\": {\n"
                           "        \"spend\": \"1.50\"\n      }\n    }\n  ]\n}\n",
                    .reply = Reply::ok(R"({"list":[{"info":{"id":"1"},"metrics":{"spend":"1.50"}}]})")}});
}

TEST(CreativeReportGet, QueryFromFlags) {
  runCommandCases(
      {
          {.args = {"--advertiser-ids=1", "--advertiser-ids", "2"},
           .sent = keys({{"advertiser_id", kTestAdvertiser}, {"advertiser_ids", R"(["1","2"])"}}),
           .out = kList},
          {.args = {"--lifetime=false"}, .sent = keys({{"lifetime", "false"}}), .out = kList},
          {.args = {"--lifetime"}, .sent = keys({{"lifetime", "true"}}), .out = kList},
          {.args = {}, .sent = keys({{"lifetime", ""}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}), .out = kList},
          {.args = {"--filter-ad-name="}, .sent = keys({{"filtering", ""}}), .out = kList},
          {.args = {"--filter-ad-id=9"}, .sent = keys({{"filtering", R"({"ad_id":["9"]})"}}), .out = kList},
          {.args = {"--filter-identities=FLARIX_ADS", "--filter-material-name=a<b", "--filter-page-status=DRAFT,READY"},
           .sent = keys({{"filtering",
                          R"({"material_name":"a\u003cb","page_status":["DRAFT","READY"],"identities":["FLARIX_ADS"]})"}}),
           .out = kList},
          {.args = {"--page=0", "--page-size=-3"}, .sent = keys({{"page", ""}, {"page_size", ""}}), .out = kList},
          {.args = {"--page=2", "--page-size=5000"}, .sent = keys({{"page", "2"}, {"page_size", "5000"}}), .out = kList},
          {.args = {"--report-type=VIDEO_INSIGHT", "--material-type=VIDEO", "--start-date=2025-01-01",
                    "--end-date=2025-01-31", "--info-fields=a,b", "--metrics-fields=spend", "--sort-field=spend",
                    "--sort-type=ASC"},
           .sent = keys({{"report_type", "VIDEO_INSIGHT"},
                         {"material_type", "VIDEO"},
                         {"start_date", "2025-01-01"},
                         {"end_date", "2025-01-31"},
                         {"info_fields", R"(["a","b"])"},
                         {"metrics_fields", R"(["spend"])"},
                         {"sort_field", "spend"},
                         {"sort_type", "ASC"}}),
           .out = kList},
      },
      {.prefix = {"creative", "report", "get"}, .reply = Reply::ok(R"({"list":[]})")});
}

TEST(CreativeReportGet, AdvertiserIdOrIdsIsRequired) {
  // The shared env clears QUAZEL_ADVERTISER_ID for all three cases. When the token is cleared too,
  // the token error appears instead of the advertiser one, so the token check runs first.
  // --advertiser-ids alone satisfies the rule and sends no advertiser_id key.
  runCommandCases(
      {
          {.args = {}, .status = 1, .err = "Error: advertiser_id or advertiser_ids is required\n"},
          {.args = {}, .status = 1, .err = tokenMissing("<advertiser_id>"), .env = {{"QUAZEL_ACCESS_TOKEN", ""}}},
          {.args = {"--advertiser-ids=5"},
           .sent = keys({{"advertiser_id", ""}, {"advertiser_ids", R"(["5"])"}}),
           .out = kList},
      },
      {.prefix = {"creative", "report", "get"},
       .reply = Reply::ok(R"({"list":[]})"),
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

TEST(CreativeReportGet, HumanAndAnswers) {
  const Sent get = getQuery(kPath, std::string("advertiser_id=") + kTestAdvertiser);
  // In human mode, info and metrics print as Go maps: keys sorted, null as <nil>, and numbers as
  // float64 in short form, so 1000000 shows as 1e+06 and 0.00001 as 1e-05. An item without metrics
  // prints map[], and page_info goes to stderr. An empty list prints nothing at all. The answer is
  // decoded in JSON mode too, so a string info fails there. API errors show the code, the message
  // and the request ID.
  runCommandCases({
      // Generic objects print in Go's map form.
      {.args = {"--human"},
       .sent = get,
       .out = "[0] info=map[material_id:v1 meta:map[a:true z:<nil>] name:x tags:[a b]]\n"
              "    metrics=map[clicks:20 cpm:-0.0001 ctr:1e-05 impressions:1e+06 spend:1500.5 views:1.2345678e+07]\n"
              "[1] info=map[]\n"
              "    metrics=map[]\n",
       .err = "page 1/1 (total=2, page_size=10)\n",
       .reply = Reply::ok(R"({"list":[
      {"info":{"name":"x","material_id":"v1","tags":["a","b"],"meta":{"z":null,"a":true}},
       "metrics":{"spend":1500.5,"impressions":1000000,"ctr":0.00001,"clicks":20,"views":12345678,"cpm":-0.0001}},
      {"info":{}}],
    "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
      {.args = {"--human"}, .sent = get, .reply = Reply::ok(R"({"list":[]})")},
      // Info that is not an object fails the decode.
      {.args = {},
       .sent = get,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field ReportItem.list.info of type "
              "map[string]interface {}\n",
       .reply = Reply::ok(R"({"list":[{"info":"x"}]})")},
      {.args = {"--start-date=x"},
       .sent = getQuery(kPath, std::string("advertiser_id=") + kTestAdvertiser + "&start_date=x"),
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"bad date\" request_id=req-7\n",
       .reply = Reply::apiError(40002, "bad date", "req-7")},
  }, {.prefix = {"creative", "report", "get"}});
}

}  // namespace QZ_TU
