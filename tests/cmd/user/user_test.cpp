#include <gtest/gtest.h>

#include <string>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const Sent kInfo{.method = "GET", .path = "/user/info/", .raw_query = ""};

TEST(UserInfo, JsonModeNeedsOnlyTheToken) {
  runCommandCases({
      {.args = {"user", "info"},
       .sent = kInfo,
       .out =
           "{\n  \"core_user_id\": \"7\",\n  \"email\": \"a***@x.com\",\n  \"extra\": {\n    \"b\": 1,\n    \"a\": 2\n"
           "  }\n}\n",
       .reply = Reply::ok(R"({"core_user_id":"7","email":"a***@x.com","extra":{"b":1,"a":2}})"),
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
  });
}

TEST(UserInfo, HumanLayoutAndEpochText) {
  runCommandCases(
      {
          {.args = {},
           .sent = kInfo,
           .out = "core_user_id: 7\ndisplay_name: Ann\nemail:        a***@x.com  (Quazel masks the local part)\n"
                  "create_time:  90061  (1970-01-02 01:01:01 UTC)\navatar_url:   https://p/a.png\n",
           .reply = Reply::ok(
               R"({"core_user_id":"7","display_name":"Ann","email":"a***@x.com","create_time":90061,"avatar_url":"https://p/a.png"})")},
          {.args = {},
           .sent = kInfo,
           .out =
               "core_user_id: \ndisplay_name: \nemail:          (Quazel masks the local part)\ncreate_time:  0  ()\n",
           .reply = Reply::ok(R"({"create_time":0,"avatar_url":""})")},
          {.args = {},
           .sent = kInfo,
           .out =
               "core_user_id: \ndisplay_name: \nemail:          (Quazel masks the local part)\ncreate_time:  -5  ()\n",
           .reply = Reply::ok(R"({"create_time":-5})")},
          {.args = {},
           .sent = kInfo,
           .out = "core_user_id: \ndisplay_name: \nemail:          (Quazel masks the local part)\n"
                  "create_time:  1709251199  (2024-02-29 23:59:59 UTC)\n",
           .reply = Reply::ok(R"({"create_time":1709251199})")},
      },
      {.prefix = {"user", "info", "--human"}, .reply_path = "/user/info/"});
}

TEST(UserInfo, CreateTimeMustBeAWholeNumber) {
  runCommandCases(
      {
          {.args = {},
           .sent = kInfo,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field InfoResponse.create_time "
                  "of type int64\n",
           .reply = Reply::ok(R"({"create_time":"90061"})")},
          {.args = {},
           .sent = kInfo,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number 1.5 into Go struct field "
                  "InfoResponse.create_time of type int64\n",
           .reply = Reply::ok(R"({"create_time":1.5})")},
          {.args = {},
           .sent = kInfo,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number 99999999999999999999 into Go struct field "
                  "InfoResponse.create_time of type int64\n",
           .reply = Reply::ok(R"({"create_time":99999999999999999999})")},
      },
      {.prefix = {"user", "info"}, .reply_path = "/user/info/"});
}

}  // namespace QZ_TU
