/*
 * Runs the R&F adgroup create, update and estimated-info subcommands through case tables of
 * arguments, exact expected request, canned reply, and expected stdout, stderr and status.
 * kFullBody supplies a complete create body that the cases extend with flags. sentBody rebuilds
 * the body expected on the wire, with keys sorted and the advertiser id added. Create and update
 * check required keys before any request, dry runs included. Estimated-info is checked in both its
 * verbatim JSON and its indented human layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every required key but those the command sets itself.
const std::string kFullBody = R"({"request_id":"from-body","campaign_id":"C1","adgroup_name":"rf","promotion_type":"WEBSITE_OR_DISPLAY",
  "location_ids":["6252001"],"rf_purchased_type":"FIXED_BUDGET","budget":0,"purchased_impression":100,"purchased_reach":50,
  "schedule_start_time":"2025-01-01 00:00:00","schedule_end_time":"2025-01-06 23:59:59","frequency":2,
  "frequency_schedule":3,"optimization_goal":"REACH"})";

// Expected on stderr before a dry-run body. Create dry runs put it after the request-id
// announcement; update dry runs print it alone.
const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";

TEST(AdgroupRFCreate, RequestIDsBodiesHumanModeAndChecks) {
  // Compares the exact body string, so the sorted key order is part of the check.
  const auto create = [](std::string body) {
    return Sent{.method = "POST", .path = "/adgroup/rf/create/", .body = std::move(body)};
  };
  // Expected create body: kFullBody's keys in alphabetical order with advertiser_id inserted.
  // campaign_id comes from --campaign-id when given, and request_id is replaced by the given id,
  // so "from-body" never reaches the wire.
  const auto sentBody = [](const std::string& campaign, const std::string& id) {
    return R"({"adgroup_name":"rf","advertiser_id":"1234567890","budget":0,"campaign_id":")" + campaign +
           R"(","frequency":2,)"
           R"("frequency_schedule":3,"location_ids":["6252001"],"optimization_goal":"REACH","promotion_type":"WEBSITE_OR_DISPLAY",)"
           R"("purchased_impression":100,"purchased_reach":50,"request_id":")" + id + R"(","rf_purchased_type":"FIXED_BUDGET",)"
           R"("schedule_end_time":"2025-01-06 23:59:59","schedule_start_time":"2025-01-01 00:00:00"})";
  };
  // Missing keys are reported in a fixed order, not body order. Given
  // {"frequency_schedule":3,"location_ids":[],"campaign_id":"C"}, location_ids is still reported,
  // so an empty array counts as missing. kFullBody's budget of 0 passes, so zero counts as
  // present.
  const std::string missing =
      "Error: missing required fields: [adgroup_name promotion_type location_ids rf_purchased_type budget "
      "purchased_impression purchased_reach schedule_start_time schedule_end_time frequency optimization_goal]\n";
  // The dry run swaps the body's request_id for a generated one, marked {rid} in both stdout and
  // stderr. An explicit --request-id suppresses the announcement. Conflicting body flags fail
  // before any id is made. Human mode sends the confirmation to stderr and the summary to stdout,
  // with budget 1000.25 unrounded.
  runCommandCases(
      {
          // In a dry run the generated id replaces the body's own.
          {.args = {"--body", kFullBody, "--dry-run"},
           .out = "{\n  \"adgroup_name\": \"rf\",\n  \"advertiser_id\": \"1234567890\",\n  \"budget\": 0,\n"
                  "  \"campaign_id\": \"C1\",\n  \"frequency\": 2,\n  \"frequency_schedule\": 3,\n"
                  "  \"location_ids\": [\n    \"6252001\"\n  ],\n  \"optimization_goal\": \"REACH\",\n"
                  "  \"promotion_type\": \"WEBSITE_OR_DISPLAY\",\n  \"purchased_impression\": 100,\n"
                  "  \"purchased_reach\": 50,\n  \"request_id\": \"{rid}\",\n"
                  "  \"rf_purchased_type\": \"FIXED_BUDGET\",\n  \"schedule_end_time\": \"2025-01-06 23:59:59\",\n"
                  "  \"schedule_start_time\": \"2025-01-01 00:00:00\"\n}\n",
           .err = announcement("{rid}") + kBanner},
          // A given id and campaign are sent without an announcement.
          {.args = {"--body", kFullBody, "--request-id=R1", "--campaign-id=C2"},
           .sent = create(sentBody("C2", "R1")),
           .out = "{\n  \"adgroup_id\": \"G1\",\n  \"budget\": 1000\n}\n"},
          // Missing keys in the list's order, also on a dry run.
          {.args = {"--request-id=R", "--body", R"({"frequency_schedule":3,"location_ids":[],"campaign_id":"C"})"},
           .status = 1,
           .err = missing},
          {.args = {"--request-id=R", "--body", R"({"frequency_schedule":3,"location_ids":[],"campaign_id":"C"})", "--dry-run"},
           .status = 1,
           .err = missing},
          // A failure to read the body makes no request id.
          {.args = {"--body={}", "--body-from-file=/nonexistent"},
           .status = 1,
           .err = "Error: --body and --body-from-file are mutually exclusive\n"},
          // Human mode confirms on stderr and summarises on stdout.
          {.args = {"--human", "--request-id=R", "--body", kFullBody},
           .sent = create(sentBody("C1", "R")),
           .out = "G1  rf  promotion=WEBSITE_OR_DISPLAY  goal=REACH  rf_purchased_type=FIXED_BUDGET  budget=1000.25\n",
           .err = "R&F adgroup created: G1\n",
           .reply = Reply::ok(R"({"adgroup_id":"G1","adgroup_name":"rf","promotion_type":"WEBSITE_OR_DISPLAY",
    "optimization_goal":"REACH","rf_purchased_type":"FIXED_BUDGET","budget":1000.25})")},
          {.args = {"--request-id=R", "--body", kFullBody},
           .sent = create(sentBody("C1", "R")),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"schedule must be whole hours\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "schedule must be whole hours")},
      },
      {.prefix = {"adgroup", "rf", "create"},
       .reply = Reply::ok(R"({"adgroup_id":"G1","budget":1000})"),
       .reply_path = "/adgroup/rf/create/"});
}

TEST(AdgroupRFUpdate, AdgroupFromBodyOrFlagHumanSummaryAndErrors) {
  // Exact expected update body, sorted, with advertiser_id added and no request_id generated.
  const auto update = [](std::string body) {
    return Sent{.method = "POST", .path = "/adgroup/rf/update/", .body = std::move(body)};
  };
  // An empty --adgroup-id leaves the body's adgroup_id in place. Without an id from either source,
  // the command fails before sending. On a dry run the flag alone makes the body. Human mode
  // prints one summary line on stdout and nothing on stderr, with budget in %g form, so 2000000
  // shows as 2e+06.
  runCommandCases(
      {
          {.args = {"--adgroup-id=", "--body", R"({"adgroup_id":"G","adgroup_name":"n"})"},
           .sent = update(R"({"adgroup_id":"G","adgroup_name":"n","advertiser_id":"1234567890"})"),
           .out = "{\n  \"adgroup_id\": \"G\"\n}\n"},
          {.args = {"--body", R"({"adgroup_name":"n"})"},
           .status = 1,
           .err = "Error: missing required fields: [adgroup_id]\n"},
          {.args = {"--adgroup-id=H", "--dry-run"},
           .out = "{\n  \"adgroup_id\": \"H\",\n  \"advertiser_id\": \"1234567890\"\n}\n",
           .err = kBanner},
          // The human summary goes to stdout only.
          {.args = {"--adgroup-id=G", "--human"},
           .sent = update(R"({"adgroup_id":"G","advertiser_id":"1234567890"})"),
           .out = "R&F adgroup updated: G  n  promotion=P  goal=REACH  budget=2e+06\n",
           .reply = Reply::ok(R"({"adgroup_id":"G","adgroup_name":"n","promotion_type":"P",
    "optimization_goal":"REACH","budget":2000000})")},
          {.args = {"--adgroup-id=G"},
           .sent = update(R"({"adgroup_id":"G","advertiser_id":"1234567890"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"no\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "no")},
      },
      {.prefix = {"adgroup", "rf", "update"},
       .reply = Reply::ok(R"({"adgroup_id":"G"})"),
       .reply_path = "/adgroup/rf/update/"});
}

TEST(AdgroupRFEstimatedInfo, JsonAndHumanLayoutsAndFailures) {
  // The ids travel as a JSON array string next to the advertiser id in the query.
  const auto get = [](const std::string& ids) {
    return Sent{.method = "GET",
                .path = "/adgroup/rf/estimated/info/",
                .query = std::map<std::string, std::string>{{"advertiser_id", kTestAdvertiser}, {"adgroup_ids", ids}}};
  };
  // One reply shared by the JSON and human cases. G1 has base_info and G2 lacks it. Number
  // spellings such as 1e-05 and 3.3333333333333335 must come back unchanged.
  const Reply estimates = Reply::ok(R"({"estimated_info":[
    {"adgroup_id":"G1","base_info":{"budget":1000,"cpm":2.5,"impression":400000,"reach":120000,"average_frequency":3.3333333333333335},
     "daily_cost":[{"cost":166.67,"date":"2025-01-01"}],"frequency_per_person":[{"frequency":1,"percentage":0.25}]},
    {"adgroup_id":"G2","daily_cost":[{"cost":1e-05,"date":"2025-01-02"}],"frequency_per_person":[{"frequency":2,"percentage":75}]}]})");
  // JSON output keeps the reply's key order, with budget before cpm and average_frequency last
  // rather than sorted. The human layout gives one line per adgroup, "(no base info)" when
  // base_info is absent, then indented daily and freq lines. Percentages print as received, 0.25
  // and 75, unscaled. A fractional impression fails the integer decode. No fallback reply is set,
  // so each case that sends a request supplies its own.
  runCommandCases(
      {
          {.args = {"--adgroup-ids=G1,G2"},
           .sent = get(R"(["G1","G2"])"),
           .out = "{\n  \"estimated_info\": [\n    {\n      \"adgroup_id\": \"G1\",\n      \"base_info\": {\n"
                  "        \"budget\": 1000,\n        \"cpm\": 2.5,\n        \"impression\": 400000,\n"
                  "        \"reach\": 120000,\n        \"average_frequency\": 3.3333333333333335\n      },\n"
                  "      \"daily_cost\": [\n        {\n          \"cost\": 166.67,\n"
                  "          \"date\": \"2025-01-01\"\n        }\n      ],\n      \"frequency_per_person\": [\n"
                  "        {\n          \"frequency\": 1,\n          \"percentage\": 0.25\n        }\n      ]\n"
                  "    },\n    {\n      \"adgroup_id\": \"G2\",\n      \"daily_cost\": [\n        {\n"
                  "          \"cost\": 1e-05,\n          \"date\": \"2025-01-02\"\n        }\n      ],\n"
                  "      \"frequency_per_person\": [\n        {\n          \"frequency\": 2,\n"
                  "          \"percentage\": 75\n        }\n      ]\n    }\n  ]\n}\n",
           .reply = estimates},
          {.args = {"--adgroup-ids=G1,G2", "--human"},
           .sent = get(R"(["G1","G2"])"),
           .out = "G1  budget=1000 cpm=2.5 impression=400000 reach=120000 avg_freq=3.3333333333333335\n"
                  "  daily  2025-01-01  cost=166.67\n"
                  "  freq=1  pct=0.25\n"
                  "G2  (no base info)\n"
                  "  daily  2025-01-02  cost=1e-05\n"
                  "  freq=2  pct=75\n",
           .reply = estimates},
          {.args = {"--adgroup-ids="}, .status = 1, .err = "Error: adgroup_ids is required\n"},
          // Fractional counts fail the decode.
          {.args = {"--adgroup-ids=G"},
           .sent = get(R"(["G"])"),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number 1.5 into Go struct field "
                  "RFEstimatedBase.estimated_info.base_info.impression of type int64\n",
           .reply = Reply::ok(R"({"estimated_info":[{"adgroup_id":"G","base_info":{"impression":1.5}}]})")},
          {.args = {"--adgroup-ids=G"},
           .sent = get(R"(["G"])"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"bad\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "bad")},
      },
      {.prefix = {"adgroup", "rf", "estimated-info"}, .reply_path = "/adgroup/rf/estimated/info/"});
}

}  // namespace QZ_TU
