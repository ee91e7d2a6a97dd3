// auvana adgroup create / update / list / status update / budget update.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

// Every required key of a creation body except the ones the flags supply.
const std::string kFullBody =
    R"({"targeting_spec":{"location_ids":["6252001"]},"schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW",)"
    R"("billing_event":"OCPM","bid_type":"BID_TYPE_NO_BID","optimization_goal":"INSTALL","promotion_type":"APP_ANDROID",)"
    R"("adgroup_name":"g","campaign_id":"C0","operation_status":"ENABLE","request_id":"old","advertiser_id":"1"})";
// The sent-body keys from optimization_goal onward, in the same alphabetical order the command
// writes them, so every expected creation body shares this tail. "@ID@" marks where withID puts
// the request id.
const std::string kFullTail =
    R"("optimization_goal":"INSTALL","promotion_type":"APP_ANDROID","request_id":"@ID@",)"
    R"("schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW","targeting_spec":{"location_ids":["6252001"]}})";

// Replaces the first "@ID@" marker, which is 4 bytes long, with the id. For example,
// withID("a@ID@b", "R1") gives "aR1b". If the marker is absent, find returns npos and
// std::string::replace throws std::out_of_range.
std::string withID(std::string s, const std::string& id) { return s.replace(s.find("@ID@"), 4, id); }

// The body sent for kFullBody with these campaign, status and request id.
std::string fullBody(const std::string& campaign, const std::string& status, const std::string& id) {
  // Builds the expected body from kFullBody. The body's "advertiser_id":"1" comes back as the
  // environment's advertiser, and its "request_id":"old" is replaced. Cases without --request-id
  // pass "{rid}", the same token their announcement expectation uses. For example, fullBody("C1",
  // "DISABLE", "{rid}") expects campaign C1, status DISABLE and that token.
  return withID(R"({"adgroup_name":"g","advertiser_id":"1234567890","bid_type":"BID_TYPE_NO_BID",)"
                R"("billing_event":"OCPM","campaign_id":")" + campaign + R"(","operation_status":")" + status + R"(",)" +
                    kFullTail,
                id);
}

// Shared by every POST expectation in this file. The designated initializers leave the other Sent
// members, such as query, at their defaults.
Sent post(const std::string& path, std::string body) {
  return Sent{.method = "POST", .path = path, .body = std::move(body)};
}

// ---- create -----------------------------------------------------------------------------

TEST(AuvanaAdgroupCreate, DefaultsToDisableReplacesBodyIDsAndChecksTheBody) {
  const std::string path = "/auvana/adgroup/create/";
  // Every case runs under the "auvana adgroup create" prefix. Unless a case sets .reply, it gets
  // {"adgroup_id":"G1"} at this path. In the first case, --campaign-id=C1 overrides the body's C0,
  // and with no --operation-status the body's ENABLE turns into DISABLE, with kDisableNote on
  // stderr. The second case gives both a status and a request id, so nothing is announced or
  // noted. In the "{}" case, the missing list keeps the fixed required-field order, not
  // alphabetical order. In human mode, "goal=" is empty because the reply has no
  // optimization_goal. A two-argument Reply::apiError is expected to report request_id=rid-1.
  runCommandCases(
      {
          {.args = {"--body=" + kFullBody, "--campaign-id=C1"},
           .sent = post(path, fullBody("C1", "DISABLE", "{rid}")),
           .out = "{\n  \"adgroup_id\": \"G1\"\n}\n",
           .err = announcement("{rid}") + kDisableNote},
          {.args = {"--body=" + kFullBody, "--operation-status=ENABLE", "--request-id=R1"},
           .sent = post(path, fullBody("C0", "ENABLE", "R1")),
           .out = "{\n  \"adgroup_id\": \"G1\"\n}\n"},
          // The dry run prints the sorted merged body.
          {.args = {"--body=" + kFullBody, "--request-id=R1", "--dry-run"},
           .out = "{\n"
                  "  \"adgroup_name\": \"g\",\n"
                  "  \"advertiser_id\": \"1234567890\",\n"
                  "  \"bid_type\": \"BID_TYPE_NO_BID\",\n"
                  "  \"billing_event\": \"OCPM\",\n"
                  "  \"campaign_id\": \"C0\",\n"
                  "  \"operation_status\": \"DISABLE\",\n"
                  "  \"optimization_goal\": \"INSTALL\",\n"
                  "  \"promotion_type\": \"APP_ANDROID\",\n"
                  "  \"request_id\": \"R1\",\n"
                  "  \"schedule_start_time\": \"2026-06-01 00:00:00\",\n"
                  "  \"schedule_type\": \"SCHEDULE_FROM_NOW\",\n"
                  "  \"targeting_spec\": {\n"
                  "    \"location_ids\": [\n"
                  "      \"6252001\"\n"
                  "    ]\n"
                  "  }\n"
                  "}\n",
           .err = kDisableNote + kBanner},
          // Body checks fail after the announcements.
          {.args = {"--body={}", "--campaign-id=1", "--dry-run"},
           .status = 1,
           .err = announcement("{rid}") + kDisableNote +
                  "Error: missing required fields: [adgroup_name promotion_type optimization_goal bid_type billing_event "
                  "schedule_type schedule_start_time targeting_spec]\n"},
          // {} counts as missing; numbers and booleans count as present.
          {.args = {"--body={\"adgroup_name\":\"g\",\"promotion_type\":0,\"optimization_goal\":false,\"bid_type\":\"b\","
                    "\"billing_event\":\"e\",\"schedule_type\":\"s\",\"schedule_start_time\":\"t\",\"targeting_spec\":{}}",
                    "--campaign-id=1"},
           .status = 1,
           .err = announcement("{rid}") + kDisableNote + "Error: missing required fields: [targeting_spec]\n"},
          {.args = {"--body=[1]"},
           .status = 1,
           .err = announcement("{rid}") + kDisableNote +
                  "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type "
                  "map[string]interface {}\n"},
          // Human mode confirms; a platform error is reported.
          {.args = {"--human", "--body=" + kFullBody, "--request-id=R", "--operation-status=DISABLE"},
           .sent = post(path, fullBody("C0", "DISABLE", "R")),
           .out = "G1  g  status=DISABLE  promotion=APP_ANDROID  goal=\n",
           .err = "adgroup created: G1\n",
           .reply = Reply::ok(R"({"adgroup_id":"G1","adgroup_name":"g","operation_status":"DISABLE","promotion_type":"APP_ANDROID"})")},
          {.args = {"--body=" + kFullBody, "--request-id=R", "--operation-status=DISABLE"},
           .sent = post(path, fullBody("C0", "DISABLE", "R")),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"budget below minimum 20\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "budget below minimum 20")},
      },
      {.prefix = {"auvana", "adgroup", "create"}, .reply = Reply::ok(R"({"adgroup_id":"G1"})"), .reply_path = path});
}

// ---- update -----------------------------------------------------------------------------

TEST(AuvanaAdgroupUpdate, MergesAdvertiserAndAdgroupOnly) {
  // Update adds only advertiser_id and the --adgroup-id value to the body: it adds no request id
  // and applies no DISABLE default.
  const std::string path = "/auvana/adgroup/update/";
  // The first case shows --adgroup-id=7 overriding the body's "1". The body's 50.0 is sent as
  // written, while stdout shows the reply's 50. With no body, only the two merged keys are sent. A
  // body without adgroup_id fails even in a dry run. A dry run with an id prints the merged body
  // after kBanner.
  runCommandCases(
      {
          {.args = {"--body={\"adgroup_id\":\"1\",\"operation_status\":\"ENABLE\",\"budget\":50.0}", "--adgroup-id=7"},
           .sent = post(path, R"({"adgroup_id":"7","advertiser_id":"1234567890","budget":50.0,"operation_status":"ENABLE"})"),
           .out = "{\n  \"adgroup_id\": \"7\",\n  \"adgroup_name\": \"n\",\n  \"operation_status\": \"ENABLE\",\n"
                  "  \"budget\": 50,\n  \"budget_mode\": \"BUDGET_MODE_DAY\",\n  \"modify_time\": \"t\"\n}\n"},
          {.args = {"--human", "--adgroup-id=7"},
           .sent = post(path, R"({"adgroup_id":"7","advertiser_id":"1234567890"})"),
           .out = "7  n  status=ENABLE  budget=50  budget_mode=BUDGET_MODE_DAY  modify=t\n",
           .err = "adgroup updated: 7\n"},
          {.args = {"--body={\"adgroup_name\":\"x\"}", "--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [adgroup_id]\n"},
          {.args = {"--body={\"adgroup_id\":\"5\"}", "--dry-run"},
           .out = "{\n  \"adgroup_id\": \"5\",\n  \"advertiser_id\": \"1234567890\"\n}\n",
           .err = kBanner},
      },
      {.prefix = {"auvana", "adgroup", "update"},
       .reply = Reply::ok(R"({"adgroup_id":"7","adgroup_name":"n","operation_status":"ENABLE","budget":50,)"
                          R"("budget_mode":"BUDGET_MODE_DAY","modify_time":"t"})"),
       .reply_path = path});
}

// ---- list -------------------------------------------------------------------------------

TEST(AuvanaAdgroupList, QueryHumanLinesAndChecks) {
  // Taking the advertiser from kTestAdvertiser keeps each expected query tied to the test
  // environment's advertiser, not to a literal.
  const std::string adv = kTestAdvertiser;
  // Query expectations are std::map values, so they compare by key and value, not by the order in
  // which the pairs are written.
  const auto get = [](std::map<std::string, std::string> query) {
    return Sent{.method = "GET", .path = "/auvana/adgroup/get/", .query = std::move(query)};
  };
  // These names sit on either side of the 30-byte cut. The 30-byte name prints whole. The 31-byte
  // name prints as 29 bytes plus "…".
  const std::string name30(30, 'a'), name31(31, 'b');
  // --page=0 and --page-size=0 count as not given and are left out of the query. "filtering" is a
  // JSON string whose keys follow a fixed order (campaign_ids, promotion_type, optimization_goal),
  // not the flag order. The paging line reads page, total_page and total_number from page_info, so
  // a reply without page_info prints "page 0/0  total 0". An empty advertiser gives the short
  // "advertiser_id is required" message, not kGuard. A string budget fails strict decoding.
  runCommandCases(
      {
          // The query holds only what was given.
          {.args = {"--page=0", "--page-size=0"},
           .sent = get({{"advertiser_id", adv}}),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--adgroup-name=x"},
           .sent = get({{"advertiser_id", adv}, {"filtering", R"({"adgroup_name":"x"})"}}),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--page-size=5000", "--fields=adgroup_id", "--campaign-ids=C1,C2", "--optimization-goal=VALUE",
                    "--promotion-type=MINI_GAME"},
           .sent = get({{"advertiser_id", adv},
                        {"fields", R"(["adgroup_id"])"},
                        {"filtering", R"({"campaign_ids":["C1","C2"],"promotion_type":"MINI_GAME","optimization_goal":"VALUE"})"},
                        {"page_size", "5000"}}),
           .out = "{\n  \"list\": []\n}\n"},
          // Human lines cut names at 30 bytes.
          {.args = {"--human"},
           .sent = get({{"advertiser_id", adv}}),
           .out = "G1  " + name30 + "  status=ENABLE  promo=APP_ANDROID  goal=INSTALL  bid=BID_TYPE_NO_BID  campaign=C1\n"
                  "G2  " + std::string(29, 'b') + "…  status=  promo=  goal=  bid=  campaign=\n"
                  "page 2/3  total 3\n",
           .reply = Reply::ok(R"({"list":[{"adgroup_id":"G1","adgroup_name":")" + name30 +
                              R"(","operation_status":"ENABLE","promotion_type":"APP_ANDROID","optimization_goal":"INSTALL",)"
                              R"("bid_type":"BID_TYPE_NO_BID","campaign_id":"C1"},{"adgroup_id":"G2","adgroup_name":")" +
                              name31 + R"("}],"page_info":{"page":2,"page_size":1,"total_number":3,"total_page":3}})")},
          {.args = {"--human"}, .sent = get({{"advertiser_id", adv}}), .out = "page 0/0  total 0\n"},
          // The short advertiser message; strict decoding.
          {.args = {}, .status = 1, .err = "Error: advertiser_id is required\n", .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {},
           .sent = get({{"advertiser_id", adv}}),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field Adgroup.list.budget of "
                  "type float64\n",
           .reply = Reply::ok(R"({"list":[{"adgroup_id":"G1","budget":"20"}]})")},
      },
      {.prefix = {"auvana", "adgroup", "list"},
       .reply = Reply::ok(R"({"list":[]})"),
       .reply_path = "/auvana/adgroup/get/"});
}

// ---- status update ----------------------------------------------------------------------

TEST(AuvanaAdgroupStatusUpdate, SendsTypedBodyReportsPerItemErrorsAndChecks) {
  // The body keys come in a fixed order (advertiser_id, adgroup_ids, operation_status), not
  // sorted. Repeated --adgroup-id flags collect into one array.
  const std::string path = "/auvana/adgroup/status/update/";
  // In human mode, each entry of adgroup_list prints an OK line on stdout, and each entry of
  // error_list prints an ERR line on stderr. An empty --adgroup-id= leaves no ids and fails the
  // 1-20 check, even in a dry run. The status message lists DISABLE / ENABLE / DELETE in that
  // order.
  runCommandCases(
      {
          {.args = {"--human", "--adgroup-id=1", "--adgroup-id=2", "--operation-status=DISABLE"},
           .sent = post(path, R"({"advertiser_id":"1234567890","adgroup_ids":["1","2"],"operation_status":"DISABLE"})"),
           .out = "OK  1  status=DISABLE\n",
           .err = "ERR  2  not found\n"},
          {.args = {"--adgroup-id=1", "--operation-status=ENABLE", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"adgroup_ids\": [\n    \"1\"\n  ],\n"
                  "  \"operation_status\": \"ENABLE\"\n}\n",
           .err = kBanner},
          {.args = {"--adgroup-id=", "--operation-status=ENABLE", "--dry-run"},
           .status = 1,
           .err = "Error: adgroup_ids is required (1-20)\n"},
          {.args = {"--adgroup-id=1", "--operation-status="},
           .status = 1,
           .err = "Error: operation_status is required (DISABLE / ENABLE / DELETE)\n"},
      },
      {.prefix = {"auvana", "adgroup", "status", "update"},
       .reply = Reply::ok(R"({"adgroup_list":[{"adgroup_id":"1","status":"DISABLE"}],)"
                          R"("error_list":[{"adgroup_id":"2","error_message":"not found"}]})"),
       .reply_path = path});
}

// ---- budget update ----------------------------------------------------------------------

TEST(AuvanaAdgroupBudgetUpdate, PairsIdsWithBudgetsByIndexAndChecks) {
  // Budgets pair with ids by position, and both comma lists and repeated flags add entries. For
  // example, "1,2" with "20,30.5" sends 1→20 and 2→30.5. The scheduled pair works the same way,
  // separately.
  const std::string path = "/auvana/adgroup/budget/update/";
  // "20.0" is sent as 20, because the flag is parsed into a number. Either list may be sent alone,
  // but leaving out both fails. Count mismatches and non-finite values such as NaN or -Inf fail
  // before any dry-run output. The human lines come from the request, because the reply is {}.
  runCommandCases(
      {
          {.args = {"--human", "--adgroup-id=1,2", "--budget=20,30.5"},
           .sent = post(path, R"({"advertiser_id":"1234567890","budget":[{"adgroup_id":"1","budget":20},)"
                              R"({"adgroup_id":"2","budget":30.5}]})"),
           .out = "immediate  1  budget=20\nimmediate  2  budget=30.5\n",
           .err = "adgroup budget update accepted (response data is {} on success)\n"},
          {.args = {"--adgroup-id=1", "--budget=20.0", "--scheduled-adgroup-id=3", "--scheduled-budget=50"},
           .sent = post(path, R"({"advertiser_id":"1234567890","budget":[{"adgroup_id":"1","budget":20}],)"
                              R"("scheduled_budget":[{"adgroup_id":"3","scheduled_budget":50}]})"),
           .out = "{}\n"},
          {.args = {"--scheduled-adgroup-id=3", "--scheduled-budget=50.0", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"scheduled_budget\": [\n    {\n"
                  "      \"adgroup_id\": \"3\",\n      \"scheduled_budget\": 50\n    }\n  ]\n}\n",
           .err = kBanner},
          {.args = {"--adgroup-id=1", "--adgroup-id=2", "--budget=20"},
           .status = 1,
           .err = "Error: --adgroup-id count (2) must match --budget count (1)\n"},
          {.args = {"--scheduled-adgroup-id=1", "--scheduled-budget=1,2"},
           .status = 1,
           .err = "Error: --scheduled-adgroup-id count (1) must match --scheduled-budget count (2)\n"},
          {.args = {"--dry-run"},
           .status = 1,
           .err = "Error: either budget or scheduled_budget must be set (max 20 each)\n"},
          {.args = {"--adgroup-id=1", "--budget=NaN", "--dry-run"},
           .status = 1,
           .err = "Error: invalid argument \"NaN\" for \"--budget\" flag: not a finite number\n"},
          {.args = {"--adgroup-id=1", "--budget=-Inf"},
           .status = 1,
           .err = "Error: invalid argument \"-Inf\" for \"--budget\" flag: not a finite number\n"},
      },
      {.prefix = {"auvana", "adgroup", "budget", "update"}, .reply = Reply::ok("{}"), .reply_path = path});
}

}  // namespace QZ_TU
