// auvana material review-info and the two creative reports.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

using Query = std::multimap<std::string, std::string>;

std::vector<std::string> reviewInfo(const std::vector<std::string>& args) {
  return cmd({"material", "review-info"}, args);
}
std::vector<std::string> overview(const std::vector<std::string>& args) {
  return cmd({"material", "material-report", "overview"}, args);
}
std::vector<std::string> breakdown(const std::vector<std::string>& args) {
  return cmd({"material", "material-report", "breakdown"}, args);
}

const std::string kAdv = "1234567890";

// ---- review-info ------------------------------------------------------------------------

TEST(AuvanaMaterialReviewInfo, ExtraInfoSettingHoldsOnlyTheGivenFlags) {
  struct Case {
    std::vector<std::string> args;
    Query query;
  };
  const Case cases[] = {
      {{"--material-ids=M1,M2"}, {{"advertiser_id", kAdv}, {"ad_material_ids", R"(["M1","M2"])"}}},
      {{"--material-ids=M1", "--include-reject-info=false", "--lang=zh"},
       {{"advertiser_id", kAdv}, {"ad_material_ids", R"(["M1"])"}, {"extra_info_setting", R"({"include_reject_info":false})"},
        {"lang", "zh"}}},
      {{"--material-ids=M1", "--include-violation-frame"},
       {{"advertiser_id", kAdv}, {"ad_material_ids", R"(["M1"])"}, {"extra_info_setting", R"({"include_violation_frame":true})"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/auvana/material/review_info/", Reply::ok(R"({"material_review_infos":[]})"));
    auto r = env.run(reviewInfo(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"material_review_infos\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/auvana/material/review_info/");
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(AuvanaMaterialReviewInfo, HumanLinePerCreative) {
  ApiEnv env;
  env.server().on("/auvana/material/review_info/",
                  Reply::ok(R"({"material_review_infos":[{"ad_material_id":"M1","auvana_ad_id":"A1","review_status":"APPROVED"},)"
                            R"({"ad_material_id":"M2","auvana_ad_id":"A1","review_status":"REJECTED",)"
                            R"("reject_info":[{"reasons":["r"],"content_info":{"image_content":{"image_id":"i"}}},{}]}]})"));
  auto r = env.run(reviewInfo({"--human", "--material-ids=M1,M2"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "material=M1  ad=A1  review=APPROVED  rejects=0\nmaterial=M2  ad=A1  review=REJECTED  rejects=2\n");
  EXPECT_EQ(r.err, "");
}

TEST(AuvanaMaterialReviewInfo, LocalChecksAndPlatformError) {
  ApiEnv env;
  auto r = env.run(reviewInfo({"--material-ids="}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: ad_material_ids is required (max 100)\n");
  r = env.run(reviewInfo({"--material-ids=M1"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, kGuard);
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/auvana/material/review_info/", Reply::apiError(40001, "invalid material"));
  r = env.run(reviewInfo({"--material-ids=M1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"invalid material\" request_id=rid-1\n");
}

// ---- reports ----------------------------------------------------------------------------

TEST(AuvanaMaterialReport, QueriesCarryTheirEndpointsKeys) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
    Query query;
  };
  const Case cases[] = {
      {overview({"--dimensions=campaign_id"}), "/auvana/material_report/overview/",
       {{"advertiser_id", kAdv}, {"dimensions", R"(["campaign_id"])"}}},
      {overview({"--dimensions=auvana_ad_id,main_material_id", "--metrics=spend", "--filter-main-material-ids=X",
                 "--filter-auvana-ad-ids=A,B", "--query-lifetime=false", "--sort-field=spend", "--sort-type=ASC",
                 "--page=2", "--page-size=20"}),
       "/auvana/material_report/overview/",
       {{"advertiser_id", kAdv},
        {"dimensions", R"(["auvana_ad_id","main_material_id"])"},
        {"filtering", R"({"auvana_ad_ids":["A","B"],"main_material_ids":["X"]})"},
        {"metrics", R"(["spend"])"},
        {"page", "2"},
        {"page_size", "20"},
        {"query_lifetime", "false"},
        {"sort_field", "spend"},
        {"sort_type", "ASC"}}},
      {breakdown({"--dimensions=stat_time_day", "--start-date=2026-05-01", "--end-date=2026-05-31",
                  "--filter-main-material-id=X", "--filter-call-to-action-entity-id=C"}),
       "/auvana/material_report/breakdown/",
       {{"advertiser_id", kAdv},
        {"dimensions", R"(["stat_time_day"])"},
        {"end_date", "2026-05-31"},
        {"filtering", R"({"main_material_id":["X"],"call_to_action_entity_id":["C"]})"},
        {"start_date", "2026-05-01"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(R"({"list":[]})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(AuvanaMaterialReport, HumanRowsAsMapsAndPagingOnStderrOnlyWhenGiven) {
  ApiEnv env;
  env.server().on("/auvana/material_report/breakdown/",
                  Reply::ok(R"({"list":[{"dimensions":{"stat_time_day":"2026-05-01","main_material_id":"7"},"metrics":{"spend":"1.5"}},)"
                            R"({"metrics":{"x":null,"clicks":1500000,"l":[1,"a"],"o":{"b":true}}}],)"
                            R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(breakdown({"--human", "--dimensions=main_material_id", "--start-date=a", "--end-date=b"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[0] dim=map[main_material_id:7 stat_time_day:2026-05-01]  metrics=map[spend:1.5]\n"
                   "[1] dim=map[]  metrics=map[clicks:1.5e+06 l:[1 a] o:map[b:true] x:<nil>]\n");
  EXPECT_EQ(r.err, "page 1/1  total 2\n");

  env.server().on("/auvana/material_report/overview/", Reply::ok(R"({"list":[{"dimensions":{"a":"1"},"metrics":{}}]})"));
  r = env.run(overview({"--human", "--dimensions=a"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[0] dim=map[a:1]  metrics=map[]\n");
  EXPECT_EQ(r.err, "");
}

TEST(AuvanaMaterialReport, EmptyRequiredValuesAreRefusedBeforeSending) {
  runRefusals({}, {
      {overview({"--dimensions="}), "dimensions is required"},
      {breakdown({"--dimensions=", "--start-date=a", "--end-date=b"}), "dimensions is required"},
      {breakdown({"--dimensions=stat_time_day", "--start-date=", "--end-date=2026-05-31"}),
       "start_date is required (YYYY-MM-DD)"},
      {breakdown({"--dimensions=stat_time_day", "--start-date=2026-05-01", "--end-date="}),
       "end_date is required (YYYY-MM-DD)"},
  });
  ApiEnv env;
  auto r = env.run(breakdown({"--dimensions=stat_time_day", "--end-date=b"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("start-date"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
