#include <gtest/gtest.h>

#include <string>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(UserInfo, JsonModeNeedsOnlyTheToken) {
  ApiEnv env;
  env.server().on("/user/info/", Reply::ok(R"({"core_user_id":"7","email":"a***@x.com","extra":{"b":1,"a":2}})"));
  auto r = env.run({"user", "info"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\n  \"core_user_id\": \"7\",\n  \"email\": \"a***@x.com\",\n  \"extra\": {\n    \"b\": 1,\n    \"a\": 2\n"
            "  }\n}\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/user/info/");
  EXPECT_EQ(req.raw_query, "");
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
}

TEST(UserInfo, HumanLayoutAndEpochText) {
  struct Case {
    std::string data;
    std::string out;
  };
  const Case cases[] = {
      {R"({"core_user_id":"7","display_name":"Ann","email":"a***@x.com","create_time":90061,"avatar_url":"https://p/a.png"})",
       "core_user_id: 7\ndisplay_name: Ann\nemail:        a***@x.com  (Quazel masks the local part)\n"
       "create_time:  90061  (1970-01-02 01:01:01 UTC)\navatar_url:   https://p/a.png\n"},
      {R"({"create_time":0,"avatar_url":""})",
       "core_user_id: \ndisplay_name: \nemail:          (Quazel masks the local part)\ncreate_time:  0  ()\n"},
      {R"({"create_time":-5})",
       "core_user_id: \ndisplay_name: \nemail:          (Quazel masks the local part)\ncreate_time:  -5  ()\n"},
      {R"({"create_time":1709251199})",
       "core_user_id: \ndisplay_name: \nemail:          (Quazel masks the local part)\n"
       "create_time:  1709251199  (2024-02-29 23:59:59 UTC)\n"},
  };
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = {}, .sent = Sent{.method = "GET", .path = "/user/info/"}, .out = c.out, .reply = Reply::ok(c.data)});
  }
  runCommandCases(all, {.prefix = {"user", "info", "--human"}, .reply_path = "/user/info/"});
}

TEST(UserInfo, CreateTimeMustBeAWholeNumber) {
  for (const char* data : {R"({"create_time":"90061"})", R"({"create_time":1.5})",
                           R"({"create_time":99999999999999999999})"}) {
    ApiEnv env;
    env.server().on("/user/info/", Reply::ok(data));
    auto r = env.run({"user", "info"});
    EXPECT_EQ(r.status, 1) << data;
    EXPECT_EQ(r.out, "") << data;
    EXPECT_TRUE(r.err.starts_with("Error: decode response: json: cannot unmarshal ")) << r.err;
  }
}

}  // namespace QZ_TU
