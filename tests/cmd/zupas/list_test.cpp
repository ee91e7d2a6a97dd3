// zupas list.
#include <gtest/gtest.h>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(ZupasList, QuerySendsPagingOnlyAbove0) {
  struct Case {
    std::vector<std::string> args;
    std::multimap<std::string, std::string> query;
  };
  const Case cases[] = {
      {{}, {{"advertiser_id", "1234567890"}}},
      {{"--page=0", "--page-size=-5"}, {{"advertiser_id", "1234567890"}}},
      {{"--page=2", "--page-size=200"}, {{"advertiser_id", "1234567890"}, {"page", "2"}, {"page_size", "200"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/zupas/get/", Reply::ok(R"({"list":[],"page_info":{"page":1,"total_page":0}})"));
    std::vector<std::string> args = {"zupas", "list"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": [],\n  \"page_info\": {\n    \"page\": 1,\n    \"total_page\": 0\n  }\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/zupas/get/");
    EXPECT_EQ(req.header("Access-Token"), kTestToken);
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(ZupasList, HumanColumnsAndPageLineOnStdout) {
  ApiEnv env;
  env.server().on("/zupas/get/",
                  Reply::ok(R"({"list":[{"zupas_id":"Z1","zupas_name":"Dragon Saga","zupas_status":"ACTIVE",)"
                            R"("zupas_type":"MINI_GAME","region_codes":["US","CA"]},)"
                            R"({"zupas_id":"Z2","zupas_name":")" + std::string(35, 'd') +
                            R"(","zupas_status":"UNDER_REVIEW","zupas_type":"NATIVE_SERIES_LONG"}],)"
                            R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run({"--human", "zupas", "list"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "Z1  MINI_GAME     ACTIVE    Dragon Saga" + std::string(19, ' ') + "  regions=US,CA\n"
                   "Z2  NATIVE_SERIES_LONG  UNDER_REVIEW  " + std::string(29, 'd') + "…  regions=\n"
                   "page 1/1  total 2\n");

  env.server().on("/zupas/get/", Reply::ok(R"({"list":[]})"));
  r = env.run({"--human", "zupas", "list"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "page 0/0  total 0\n");
}

TEST(ZupasList, FailuresSendNothingOrReportThePlatform) {
  ApiEnv env;
  auto r = env.run({"zupas", "list"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/zupas/get/", Reply::ok(R"({"list":[{"zupas_id":1}]})"));
  r = env.run({"zupas", "list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;

  env.server().on("/zupas/get/", Reply::apiError(40001, "no permission"));
  r = env.run({"zupas", "list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"no permission\" request_id=rid-1\n");
}

}  // namespace QZ_TU
