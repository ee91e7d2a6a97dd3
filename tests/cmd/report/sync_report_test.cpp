// report ad-benchmark get, report video-performance get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(ReportSyncGets, QueriesFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
    std::vector<std::pair<std::string, std::string>> want;  // "" = absent
  };
  const std::vector<Case> cases = {
      {{"report", "ad-benchmark", "get", "--dimensions=LOCATION,PLACEMENT", "--ad-ids=1", "--campaign-ids=3",
        "--page=0", "--page-size=-1"},
       "/report/ad_benchmark/get/",
       {{"dimensions", R"(["LOCATION","PLACEMENT"])"}, {"filtering", R"({"ad_ids":["1"],"campaign_ids":["3"]})"},
        {"compare_time_window", ""}, {"metrics_fields", ""}, {"page", ""}, {"page_size", ""}}},
      {{"report", "ad-benchmark", "get", "--dimensions=LOCATION", "--adgroup-ids=2", "--compare-time-window=14",
        "--metrics-fields=ctr", "--sort-field=CTR", "--sort-type=ASC", "--page=2", "--page-size=5"},
       "/report/ad_benchmark/get/",
       {{"filtering", R"({"adgroup_ids":["2"]})"}, {"compare_time_window", "14"}, {"metrics_fields", R"(["ctr"])"},
        {"sort_field", "CTR"}, {"sort_type", "ASC"}, {"page", "2"}, {"page_size", "5"}}},
      {{"report", "video-performance", "get", "--lifetime=false"}, "/report/video_performance/get/",
       {{"filtering", R"({"lifetime":false})"}, {"report_type", ""}}},
      {{"report", "video-performance", "get", "--report-type=VIDEO", "--video-ids=v1", "--start-time=a b"},
       "/report/video_performance/get/",
       {{"filtering", R"({"video_ids":["v1"],"start_time":"a b"})"}, {"report_type", "VIDEO"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(R"({"list":[]})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(ReportSyncGets, LocalChecks) {
  runRefusals({}, {
      {{"report", "ad-benchmark", "get", "--dimensions=LOCATION"},
       "filtering is required (one and only one of ad_ids / adgroup_ids / campaign_ids)"},
      {{"report", "ad-benchmark", "get", "--dimensions=", "--ad-ids=1"},
       "dimensions is required (1-4 of LOCATION / AD_CATEGORY / EXTERNAL_ACTION / PLACEMENT)"},
      {{"report", "video-performance", "get"}, "filtering is required (per report_type, see Quazel docs)"},
  });
}

TEST(ReportSyncGets, HumanLayouts) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, out, err;
  };
  const std::vector<Case> cases = {
      {{"report", "ad-benchmark", "get", "--dimensions=LOCATION", "--ad-ids=1", "--human"}, "/report/ad_benchmark/get/",
       R"({"compare_date":"2025-01-02","list":[{"info":{"ad_id":"1","location":"US"},"metrics":{"ctr":0.5,"cpa":0.25}},{"metrics":{}}],
          "page_info":{"page":1,"total_page":2,"page_size":10,"total_number":11}})",
       "ad_id=1  location=US  placement=  ad_category=  external_action=\n"
       "  cpa                    0.25\n  ctr                    0.50\n"
       "ad_id=  location=  placement=  ad_category=  external_action=\n",
       "compare_date=2025-01-02\npage 1/2 (total=11, page_size=10)\n"},
      {{"report", "ad-benchmark", "get", "--dimensions=LOCATION", "--ad-ids=1", "--human"}, "/report/ad_benchmark/get/",
       R"({"compare_date":"2025-01-02","list":[],"page_info":{"page":1}})", "",
       "compare_date=2025-01-02\nno benchmark data (each ad must have ≥1000 impressions in the comparison window)\n"},
      {{"report", "video-performance", "get", "--ad-ids=1", "--human"}, "/report/video_performance/get/",
       R"({"list":[{"info":{"ad_id":"1","video_id":"v","duration":15},"metrics":{"views":[0.5,1,2.25],"big":[1000000,0.00001]}}]})",
       "ad_id=1  video_id=v  duration=15s\n  big              [1e+06 1e-05]\n  views            [0.5 1 2.25]\n", ""},
      {{"report", "video-performance", "get", "--ad-ids=1", "--human"}, "/report/video_performance/get/",
       R"({"list":[]})", "", "no per-second data returned\n"},
      {{"report", "video-performance", "get", "--ad-ids=1", "--human"}, "/report/video_performance/get/",
       R"({"list":[{"info":{"ad_id":"1","video_id":"v","duration":15},"metrics":{}}],
          "page_info":{"page":2,"total_page":3,"page_size":1,"total_number":3}})",
       "ad_id=1  video_id=v  duration=15s\n", "page 2/3 (total=3, page_size=1)\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace QZ_TU
