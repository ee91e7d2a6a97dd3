#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = std::string(R"("advertiser_id":")") + kTestAdvertiser + "\"";

TEST(WendraBlockListGet, QueryAndOutputs) {
  const std::vector<std::string> get = {"wendra-block-list", "get"};
  const std::vector<std::string> human = {"wendra-block-list", "get", "--human"};
  runCommandCases(
      {
          {.args = get,
           .sent = getQuery("/wendra_block_list/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .out = "{\n  \"app_list\": [\n    \"com.a\"\n  ],\n  \"app_package_id\": \"pk\",\n"
                  "  \"modify_time\": \"2024-01-02 03:04:05\"\n}\n",
           .reply = Reply::ok(R"({"app_list":["com.a"],"app_package_id":"pk","modify_time":"2024-01-02 03:04:05"})")},
          {.args = human,
           .sent = getQuery("/wendra_block_list/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .out = "com.a\n284882215\n",
           .err = "app_package_id=pk  modify_time=2024-01-02 03:04:05  apps=2\n",
           .reply = Reply::ok(
               R"({"app_list":["com.a","284882215"],"app_package_id":"pk","modify_time":"2024-01-02 03:04:05"})")},
          {.args = human,
           .sent = getQuery("/wendra_block_list/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .err = "app_package_id=pk  modify_time=  apps=0\n",
           .reply = Reply::ok(R"({"app_list":[],"app_package_id":"pk"})")},
      },
      {.reply_path = "/wendra_block_list/get/"});
}

TEST(WendraBlockListUpdate, BodySentOrPrinted) {
  auto sent = [](const std::string& keys) {
    return Sent{.method = "POST", .path = "/wendra_block_list/update/", .body = "{" + kAdv + keys};
  };
  const std::string updated = "{\n  \"success_count\": 1\n}\n";
  runCommandCases(
      {
          {.args = {"--request-id=r1"}, .sent = sent(R"(,"request_id":"r1"})"), .out = updated},
          {.args = {"--add-app-list=com.a,com.b", "--add-app-list", "com.c", "--request-id=r1"},
           .sent = sent(R"(,"add_app_list":["com.a","com.b","com.c"],"request_id":"r1"})"),
           .out = updated},
          {.args = {"--clear-old-app=false", "--delete-app-list=1", "--request-id=r1"},
           .sent = sent(R"(,"delete_app_list":["1"],"clear_old_app":false,"request_id":"r1"})"),
           .out = updated},
          {.args = {"--request-id=r7", "--dry-run"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\",\n  \"request_id\": \"r7\"\n}\n",
           .err = kBodyBanner},
          // The advertiser guard comes before the request id.
          {.args = {"--dry-run"}, .status = 1, .err = kAdvertiserGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"wendra-block-list", "update"}, .reply = Reply::ok(R"({"success_count":1})")});
}

// Without --request-id one is generated, announced first on stderr, and sent or printed.
TEST(WendraBlockListUpdate, GeneratedIDIsAnnouncedAndSent) {
  runCommandCases(
      {
          {.args = {"--clear-old-app", "--add-app-list=com.only"},
           .sent = jsonPost("/wendra_block_list/update/",
                            "{" + kAdv + R"(,"add_app_list":["com.only"],"clear_old_app":true,"request_id":"{rid}"})"),
           .out = "{\n  \"success_count\": 1\n}\n",
           .err = announcement("{rid}")},
          {.args = {"--add-app-list=a<b", "--dry-run"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"add_app_list\": [\n    \"a\\u003cb\"\n  ],\n  \"request_id\": \"{rid}\"\n}\n",
           .err = announcement("{rid}") + kBodyBanner},
      },
      {.prefix = {"wendra-block-list", "update"},
       .reply = Reply::ok(R"({"success_count":1})"),
       .reply_path = "/wendra_block_list/update/"});
}

TEST(WendraBlockListUpdate, HumanAndDecode) {
  const Sent sent{.method = "POST", .path = "/wendra_block_list/update/", .body = "{" + kAdv + R"(,"request_id":"r1"})"};
  runCommandCases(
      {
          {.sent = sent, .out = "success_count=3\n", .reply = Reply::ok(R"({"success_count":3})")},
          {.sent = sent, .out = "success_count=0\n", .reply = Reply::ok(R"({})")},
          {.sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "UpdateResponse.success_count of type int\n",
           .reply = Reply::ok(R"({"success_count":"3"})")},
      },
      {.prefix = {"wendra-block-list", "update", "--request-id=r1", "--human"}});
}

}  // namespace QZ_TU
