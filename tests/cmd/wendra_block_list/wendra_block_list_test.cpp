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
  runOutputCases({
      {get, R"({"app_list":["com.a"],"app_package_id":"pk","modify_time":"2024-01-02 03:04:05"})",
       "{\n  \"app_list\": [\n    \"com.a\"\n  ],\n  \"app_package_id\": \"pk\",\n"
       "  \"modify_time\": \"2024-01-02 03:04:05\"\n}\n",
       ""},
      {human, R"({"app_list":["com.a","284882215"],"app_package_id":"pk","modify_time":"2024-01-02 03:04:05"})",
       "com.a\n284882215\n", "app_package_id=pk  modify_time=2024-01-02 03:04:05  apps=2\n"},
      {human, R"({"app_list":[],"app_package_id":"pk"})", "", "app_package_id=pk  modify_time=  apps=0\n"},
  }, "/wendra_block_list/get/", std::string("advertiser_id=") + kTestAdvertiser);
}

TEST(WendraBlockListUpdate, BodySent) {
  struct Case {
    std::vector<std::string> args;
    std::string body;  // "{ID}" stands for the request id
  };
  const std::vector<Case> cases = {
      {{"--request-id=r1"}, "{" + kAdv + R"(,"request_id":"r1"})"},
      {{"--add-app-list=com.a,com.b", "--add-app-list", "com.c", "--request-id=r1"},
       "{" + kAdv + R"(,"add_app_list":["com.a","com.b","com.c"],"request_id":"r1"})"},
      {{"--clear-old-app=false", "--delete-app-list=1", "--request-id=r1"},
       "{" + kAdv + R"(,"delete_app_list":["1"],"clear_old_app":false,"request_id":"r1"})"},
      {{"--clear-old-app", "--add-app-list=com.only"},
       "{" + kAdv + R"(,"add_app_list":["com.only"],"clear_old_app":true,"request_id":"{ID}"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/wendra_block_list/update/", Reply::ok(R"({"success_count":1})"));
    std::vector<std::string> args = {"wendra-block-list", "update"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"success_count\": 1\n}\n");
    std::string want = c.body;
    if (size_t at = want.find("{ID}"); at != std::string::npos) {
      const std::string id = announcedID(r.err, true);
      ASSERT_FALSE(id.empty()) << r.err;
      EXPECT_EQ(r.err, announcement(id));
      want.replace(at, 4, id);
    } else {
      EXPECT_EQ(r.err, "");
    }
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, want);
  }
}

TEST(WendraBlockListUpdate, DryRunAnnouncesTheGeneratedID) {
  ApiEnv env;
  auto r = env.run({"wendra-block-list", "update", "--add-app-list=a<b", "--dry-run"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err, true);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, announcement(id) + kBodyBanner);
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                       "\",\n  \"add_app_list\": [\n    \"a\\u003cb\"\n  ],\n  \"request_id\": \"" + id + "\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  auto given = env.run({"wendra-block-list", "update", "--request-id=r7", "--dry-run"});
  EXPECT_EQ(given.err, kBodyBanner);
  EXPECT_EQ(given.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\",\n  \"request_id\": \"r7\"\n}\n");
}

TEST(WendraBlockListUpdate, GuardComesBeforeTheRequestID) {
  ApiEnv env;
  auto r = env.run({"wendra-block-list", "update", "--dry-run"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kAdvertiserGuard);
}

TEST(WendraBlockListUpdate, HumanAndDecode) {
  struct Case {
    std::string data;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {R"({"success_count":3})", 0, "success_count=3\n", ""},
      {R"({})", 0, "success_count=0\n", ""},
      {R"({"success_count":"3"})", 1, "",
       "Error: decode response: json: cannot unmarshal string into Go struct field UpdateResponse.success_count of type "
       "int\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/wendra_block_list/update/", Reply::ok(c.data));
    auto r = env.run({"wendra-block-list", "update", "--request-id=r1", "--human"});
    EXPECT_EQ(r.status, c.status) << c.data;
    EXPECT_EQ(r.out, c.out) << c.data;
    EXPECT_EQ(r.err, c.err) << c.data;
  }
}

}  // namespace QZ_TU
