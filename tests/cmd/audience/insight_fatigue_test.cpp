// audience insight info / overlap, creative-fatigue get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(AudienceInsightInfo, MergedBodyChecksAndDryRun) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  };
  const std::string adv = kTestAdvertiser;
  const std::vector<Case> cases = {
      {{"audience", "insight", "info"}, 1, "", "Error: missing required fields: [dimensions]\n"},
      {{"audience", "insight", "info", "--dry-run"}, 1, "", "Error: missing required fields: [dimensions]\n"},
      {{"audience", "insight", "info", "--body", R"({"dimensions":["age"],"advertiser_id":"other","z":{"b":1,"a":2}})",
        "--dry-run"},
       0,
       "{\n  \"advertiser_id\": \"" + adv +
           "\",\n  \"dimensions\": [\n    \"age\"\n  ],\n  \"z\": {\n    \"a\": 2,\n    \"b\": 1\n  }\n}\n",
       kBodyBanner},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(AudienceInsightInfo, SendsMergedBodyAndPrintsRawPayloads) {
  struct Case {
    std::string reply;
    bool human;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {R"({"code":0,"message":"OK","data":{"age":[{"k":"18-24","v":0.5}], "gender" : {"F":1.50}}})", true, 0,
       "dimension=age  payload=[{\"k\":\"18-24\",\"v\":0.5}]\ndimension=gender  payload={\"F\":1.50}\n", ""},
      {R"({"code":0,"message":"OK","data":[1]})", true, 0, "", "no insight data returned (audience size may be < 1000)\n"},
      {R"({"code":0,"message":"OK"})", true, 0, "", "no insight data returned (audience size may be < 1000)\n"},
      {R"({"code":0,"message":"OK"})", false, 1, "", "Error: unexpected end of JSON input\n"},
      {R"({"code":0,"message":"OK","data":{"age":[]}})", false, 0, "{\n  \"age\": []\n}\n", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/audience/insight/info/", Reply::raw(200, "application/json", c.reply));
    std::vector<std::string> args = {"audience", "insight", "info", "--body", R"({"dimensions":["age"],"advertiser_id":"x"})"};
    if (c.human) args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, c.status) << c.reply;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().only().body, std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","dimensions":["age"]})");
  }
}

TEST(AudienceInsightOverlap, QueryAndHuman) {
  ApiEnv env;
  env.server().on("/audience/insight/overlap/",
                  Reply::ok(R"({"benchmark_audience":{"audience_id":"1","audience_name":"base","audience_size":5000,
                               "targetable_users_count_range":"1K-10K"},"comparison_audiences":[]})"));
  auto r = env.run({"audience", "insight", "overlap", "--benchmark-custom-audience-id=1", "--human"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "benchmark  1  base  size=5000  targetable=1K-10K\n");
  EXPECT_EQ(r.err, "no comparison audiences returned\n");
  EXPECT_FALSE(env.server().only().hasQuery("comparison_custom_audience_ids"));

  ApiEnv env2;
  env2.server().on("/audience/insight/overlap/",
                   Reply::ok(R"({"comparison_audiences":[{"audience_id":"2","audience_name":"b","audience_size":7,
                                "benchmark_overlap_rate":"0.5","benchmark_overlap_rate_range":"40-60%",
                                "benchmark_overlap_count_range":"1K"}]})"));
  r = env2.run({"audience", "insight", "overlap", "--benchmark-custom-audience-id=1",
                "--comparison-custom-audience-id=2", "--comparison-custom-audience-id=3", "--human"});
  EXPECT_EQ(r.out, "compare    2  b  size=7  rate=0.5  rate_range=40-60%  count_range=1K\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env2.server().only().q("comparison_custom_audience_ids"), R"(["2","3"])");
}

TEST(CreativeFatigueGet, QueryChecksAndHuman) {
  const std::vector<std::string> base = {"creative-fatigue", "get", "--ad-id=9", "--start-date=2025-01-01",
                                         "--end-date=2025-01-15"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> a = base;
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  runRefusals({}, {
      {with({"--page-size=-1"}), "page_size must be 1-500, got -1"},
      {with({"--page=-2"}), "page must be >=1, got -2"},
      {with({"--start-date="}), "filtering.start_date is required (YYYY-MM-DD)"},
      {with({"--ad-id="}), "ad_id is required"},
  });

  ApiEnv env;
  env.server().on("/creative_fatigue/get/",
                  Reply::ok(R"({"list":[{"date":"2025-01-02","ad_id":"9","adgroup_id":"8","metrics":{"has_fatigue":true,
                               "fatigue_index":0.5,"dnu":1200,"dnu_ratio":0.123,"spend":10,"cost_per_conversion":1.5,
                               "skan_cost_per_conversion":2}}],"page_info":{"page":1,"page_size":600,"total_number":1,"total_page":1}})"));
  auto r = env.run(with({"--page-size=600", "--human"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "2025-01-02  ad=9  adgroup=8  fatigue=true  index=0.5000  dnu=1200  dnu_ratio=0.12  spend=10.00  cpa=1.50  "
            "skan_cpa=2.00\n");
  EXPECT_EQ(r.err, "page 1/1 (total=1, page_size=600)\n");
  auto req = env.server().only();
  EXPECT_EQ(req.q("filtering"), R"({"start_date":"2025-01-01","end_date":"2025-01-15"})");
  EXPECT_EQ(req.q("page_size"), "600");
  EXPECT_EQ(req.q("ad_id"), "9");
  EXPECT_FALSE(req.hasQuery("page"));
}

}  // namespace QZ_TU
