// advertiser info, advertiser update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// ---- info ------------------------------------------------------------------------------------

TEST(AdvertiserInfo, QueryHumanLayoutAndFailures) {
  // Compares the raw query, where "advertiser_ids=%5B%22A1%22%5D" is the percent-encoded JSON
  // array of the ids. No advertiser_id key accompanies it.
  const auto get = [](std::string query) {
    return Sent{.method = "GET", .path = "/advertiser/info/", .raw_query = std::move(query)};
  };
  // No case sends an advertiser_id; only the listed ids go out. Human lines cut names longer than
  // 30 columns to 29 characters plus an ellipsis, so the 31-character name loses "jK", and shorter
  // names are padded. Balance prints with two decimals: 12.3 as 12.30, and an absent balance as
  // 0.00. Absent currency and timezone leave a bare slash. A missing flag and an empty flag fail
  // with different messages, both before sending.
  runCommandCases(
      {
          // JSON mode: the ids and fields, no advertiser of the session.
          {.args = {"--advertiser-ids=A1,A2", "--fields", "name"},
           .sent = Sent{.method = "GET",
                        .path = "/advertiser/info/",
                        .query = std::map<std::string, std::string>{{"advertiser_ids", R"(["A1","A2"])"},
                                                                    {"fields", R"(["name"])"}}},
           .out = "{\n  \"list\": [\n    {\n      \"advertiser_id\": \"A1\",\n      \"create_time\": 1700000000\n"
                  "    }\n  ]\n}\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--advertiser-ids=A1,A2", "--human"},
           .sent = get("advertiser_ids=%5B%22A1%22%2C%22A2%22%5D"),
           .out = "A1  abcdefghijabcdefghijabcdefghi…  status=STATUS_ENABLE  type=AUCTION  USD/Etc/GMT  "
                  "balance=12.30  bc=BC\n"
                  "A2  short                           status=  type=  /  balance=0.00  bc=\n",
           .reply = Reply::ok(R"({"list":[
    {"advertiser_id":"A1","name":"abcdefghijabcdefghijabcdefghijK","status":"STATUS_ENABLE","advertiser_account_type":"AUCTION",
     "currency":"USD","timezone":"Etc/GMT","balance":12.3,"owner_bc_id":"BC","ads_only_mode":true},
    {"advertiser_id":"A2","name":"short"}]})")},
          {.args = {"--advertiser-ids=A1", "--human"},
           .sent = get("advertiser_ids=%5B%22A1%22%5D"),
           .err = "no ad accounts returned (check --advertiser-ids and token permission)\n",
           .reply = Reply::ok(R"({"list":[]})")},
          {.args = {"--advertiser-ids="}, .status = 1, .err = "Error: advertiser_ids is required\n"},
          {.args = {}, .status = 1, .err = "Error: required flag(s) \"advertiser-ids\" not set\n"},
          {.args = {"--advertiser-ids=A1"},
           .sent = get("advertiser_ids=%5B%22A1%22%5D"),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"no permission\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "no permission")},
          {.args = {"--advertiser-ids=A1"},
           .sent = get("advertiser_ids=%5B%22A1%22%5D"),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "AdvertiserInfo.list.create_time of type int64\n",
           .reply = Reply::ok(R"({"list":[{"create_time":"yesterday"}]})")},
      },
      {.prefix = {"advertiser", "info"},
       .reply = Reply::ok(R"({"list":[{"advertiser_id":"A1","create_time":1700000000}]})"),
       .reply_path = "/advertiser/info/"});
}

// ---- update ----------------------------------------------------------------------------------

TEST(AdvertiserUpdate, BodyFromOverridesChecksDryRunAndHumanLayout) {
  const auto post = [](std::string body) {
    return Sent{.method = "POST", .path = "/advertiser/update/", .body = std::move(body)};
  };
  // Shared message for a body that ends up with neither id. An empty bc_id string counts as
  // absent.
  const std::string neither = "Error: missing required field: either advertiser_id or bc_id must be set\n";
  // The resolved advertiser id replaces the body's 999. When the environment is emptied, a numeric
  // 42 in the body is kept and counts as present. --bc-id and --request-id add their keys, but no
  // request_id is generated, and the body's own request_id stays. The id check also runs on dry
  // runs, and a non-object body fails. The dry run sorts keys at every depth, so a comes first
  // with c before d. Human mode prints two decimals on success and error_msg on failure.
  runCommandCases(
      {
          // The resolved id wins over the body's; no request id is made up.
          {.args = {"--body", R"({"advertiser_id":"999","advertiser_name":"N"})"},
           .sent = post(R"({"advertiser_id":"1234567890","advertiser_name":"N"})"),
           .out = "{}\n"},
          // Both ids are sent together.
          {.args = {"--bc-id=BC", "--request-id=R1"},
           .sent = post(R"({"advertiser_id":"1234567890","bc_id":"BC","request_id":"R1"})"),
           .out = "{}\n"},
          // A numeric advertiser id in the body counts as present.
          {.args = {"--body", R"({"advertiser_id":42})"},
           .sent = post(R"({"advertiser_id":42})"),
           .out = "{}\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          // The body's own request id stays.
          {.args = {"--bc-id=BC", "--body", R"({"request_id":"B"})"},
           .sent = post(R"({"bc_id":"BC","request_id":"B"})"),
           .out = "{}\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          // An advertiser or a business center is needed, also on a dry run.
          {.args = {"--body", R"({"bc_id":""})"}, .status = 1, .err = neither, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--body", R"({"bc_id":""})", "--dry-run"},
           .status = 1,
           .err = neither,
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--body", "[]"},
           .status = 1,
           .err = "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type "
                  "map[string]interface {}\n"},
          // The dry run prints the sorted body.
          {.args = {"--body", R"({"z":1,"a":{"d":1,"c":2}})", "--dry-run"},
           .out = "{\n  \"a\": {\n    \"c\": 2,\n    \"d\": 1\n  },\n  \"advertiser_id\": \"1234567890\",\n"
                  "  \"z\": 1\n}\n",
           .err = "DRY RUN: not calling Quazel. Body that would be sent:\n"},
          {.args = {"--bc-id=BC", "--human"},
           .sent = post(R"({"advertiser_id":"1234567890","bc_id":"BC"})"),
           .out = "A1  status=SUCCESS  one_click_set_amount=12.50\nA2  status=FAIL  error=insufficient\n",
           .reply = Reply::ok(R"({"list":[
    {"advertiser_id":"A1","status":"SUCCESS","one_click_set_amount":12.5},
    {"advertiser_id":"A2","status":"FAIL","error_msg":"insufficient","one_click_set_amount":0}]})")},
          {.args = {"--human"},
           .sent = post(R"({"advertiser_id":"1234567890"})"),
           .err = "update OK (single-account non-budget mode returns empty data)\n"},
          {.args = {},
           .sent = post(R"({"advertiser_id":"1234567890"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"field not editable\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "field not editable")},
      },
      {.prefix = {"advertiser", "update"}, .reply = Reply::ok("{}"), .reply_path = "/advertiser/update/"});
}

}  // namespace QZ_TU
