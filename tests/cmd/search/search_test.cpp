#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(SearchRegion, Query) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{}, std::string("advertiser_id=") + kTestAdvertiser},
      {{"--language=ja"}, std::string("advertiser_id=") + kTestAdvertiser + "&language=ja"},
      // Unsupported codes are sent unchanged: the platform answers in English.
      {{"--language=xx"}, std::string("advertiser_id=") + kTestAdvertiser + "&language=xx"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/search/region/", Reply::ok(R"({"region_list":[]})"));
    std::vector<std::string> args = {"search", "region"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"region_list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.raw_query, c.query);
  }
}

TEST(SearchRegion, Human) {
  struct Case {
    std::string data, out;
  };
  const std::vector<Case> cases = {
      {R"({"region_list":[{"region_id":"6252001","region_name":"United States","region_level":"COUNTRY","country_code":"US","area_type":"ADMIN","support_below_18":true},{"region_id":"5332921","region_name":"California","region_level":"PROVINCE","country_code":"US","parent_id":"6252001","area_type":"ADMIN"}]})",
       "6252001\tUS\tCOUNTRY\tADMIN\tUnited States\n5332921\tUS\tPROVINCE\tADMIN\tCalifornia\ntotal 2\n"},
      {R"({"region_list":[]})", "total 0\n"},
      {R"({})", "total 0\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/search/region/", Reply::ok(c.data));
    auto r = env.run({"search", "region", "--human"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  ApiEnv env;
  env.server().on("/search/region/", Reply::ok(R"({"region_list":[{"support_below_18":"yes"}]})"));
  auto r = env.run({"search", "region"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Error: decode response: json: cannot unmarshal string into Go struct field "
            "RegionItem.region_list.support_below_18 of type bool\n");
}

}  // namespace QZ_TU
