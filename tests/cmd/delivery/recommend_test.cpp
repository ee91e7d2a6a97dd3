#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(DeliveryRecommend, QueryAndChecks) {
  for (const std::string kind : {"bid", "budget"}) {
    for (const auto& ids : std::vector<std::vector<std::string>>{{"--adgroup-id=1,2"}, {"--adgroup-id=1", "--adgroup-id", "2"}}) {
      ApiEnv env;
      env.server().on("/delivery/" + kind + "/recommend/", Reply::ok(R"({"results":[]})"));
      std::vector<std::string> args = {"delivery", kind, "recommend"};
      args.insert(args.end(), ids.begin(), ids.end());
      auto r = env.run(args);
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, "{\n  \"results\": []\n}\n");
      auto req = env.server().only();
      EXPECT_EQ(req.raw_query, std::string("adgroup_ids=%5B%221%22%2C%222%22%5D&advertiser_id=") + kTestAdvertiser);
    }
    ApiEnv env;
    auto r = env.run({"delivery", kind, "recommend", "--adgroup-id="});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: adgroup_ids is required\n");
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(DeliveryRecommend, HumanLayouts) {
  struct Case {
    std::string kind, data, out, err;
  };
  const std::vector<Case> cases = {
      {"bid",
       R"({"results":[{"adgroup_id":"1","recommendations":[{"recommended_bid":1.23456,"bid_increase_ratio":0.1,"estimated_cost":5,"cost_uplift":-1,"cost_uplift_ratio":-0.1}]},{"adgroup_id":"2"}]})",
       "adgroup_id=1 recommendations=1\n  ratio=+0.10 bid=1.2346 est_cost=5.00 uplift=-1.00 uplift_ratio=-0.10\n"
       "adgroup_id=2 recommendations=0\n",
       ""},
      {"budget",
       R"({"results":[{"adgroup_id":"1","recommendations":[{"recommended_budget":100,"budget_increase_ratio":-0.2,"estimated_conversion":12,"conversion_uplift":-3,"conversion_uplift_ratio":0}]}]})",
       "adgroup_id=1 recommendations=1\n  ratio=-0.20 budget=100.00 est_conv=12 uplift=-3 uplift_ratio=+0.00\n", ""},
      {"bid", R"({"results":[]})", "", "no bid recommendations returned\n"},
      {"budget", R"({})", "", "no budget recommendations returned\n"},
  };
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = {"delivery", c.kind, "recommend", "--adgroup-id=1", "--human"},
                   .sent = Sent{.method = "GET", .path = "/delivery/" + c.kind + "/recommend/"},
                   .out = c.out,
                   .err = c.err,
                   .reply = Reply::ok(c.data)});
  }
  runCommandCases(all);
  ApiEnv env;
  env.server().on("/delivery/budget/recommend/",
                  Reply::ok(R"({"results":[{"recommendations":[{"estimated_conversion":1.5}]}]})"));
  auto r = env.run({"delivery", "budget", "recommend", "--adgroup-id=1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal number 1.5 into Go struct field", 0), 0u) << r.err;
}

}  // namespace QZ_TU
