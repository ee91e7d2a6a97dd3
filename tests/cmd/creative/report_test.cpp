#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> reportArgs(const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"creative", "report", "get"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(CreativeReportGet, JsonModePrintsDataAndSendsOnlyTheAdvertiser) {
  ApiEnv env;
  env.server().on("/creative/report/get/", Reply::ok(R"({"list":[{"info":{"id":"1"},"metrics":{"spend":"1.50"}}]})"));
  auto r = env.run(reportArgs({}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"list\": [\n    {\n      \"info\": {\n        \"id\": \"1\"\n      },\n      \"metrics\": {\n"
                   "        \"spend\": \"1.50\"\n      }\n    }\n  ]\n}\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/creative/report/get/");
  EXPECT_EQ(req.raw_query, std::string("advertiser_id=") + kTestAdvertiser);
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
}

TEST(CreativeReportGet, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> want;  // key -> value ("" = absent)
  };
  const std::vector<Case> cases = {
      {{"--advertiser-ids=1", "--advertiser-ids", "2"},
       {{"advertiser_id", kTestAdvertiser}, {"advertiser_ids", R"(["1","2"])"}}},
      {{"--lifetime=false"}, {{"lifetime", "false"}}},
      {{"--lifetime"}, {{"lifetime", "true"}}},
      {{}, {{"lifetime", ""}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}},
      {{"--filter-ad-name="}, {{"filtering", ""}}},
      {{"--filter-ad-id=9"}, {{"filtering", R"({"ad_id":["9"]})"}}},
      {{"--filter-identities=FLARIX_ADS", "--filter-material-name=a<b", "--filter-page-status=DRAFT,READY"},
       {{"filtering", R"({"material_name":"a\u003cb","page_status":["DRAFT","READY"],"identities":["FLARIX_ADS"]})"}}},
      {{"--page=0", "--page-size=-3"}, {{"page", ""}, {"page_size", ""}}},
      {{"--page=2", "--page-size=5000"}, {{"page", "2"}, {"page_size", "5000"}}},
      {{"--report-type=VIDEO_INSIGHT", "--material-type=VIDEO", "--start-date=2025-01-01", "--end-date=2025-01-31",
        "--info-fields=a,b", "--metrics-fields=spend", "--sort-field=spend", "--sort-type=ASC"},
       {{"report_type", "VIDEO_INSIGHT"}, {"material_type", "VIDEO"}, {"start_date", "2025-01-01"},
        {"end_date", "2025-01-31"}, {"info_fields", R"(["a","b"])"}, {"metrics_fields", R"(["spend"])"},
        {"sort_field", "spend"}, {"sort_type", "ASC"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/report/get/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(reportArgs(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(CreativeReportGet, AdvertiserIdOrIdsIsRequired) {
  ApiEnv env;
  auto r = env.run(reportArgs({}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: advertiser_id or advertiser_ids is required\n");
  r = env.run(reportArgs({}), "", {{"QUAZEL_ADVERTISER_ID", ""}, {"QUAZEL_ACCESS_TOKEN", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: QZCLI_TOKEN_MISSING:", 0), 0u) << r.err;
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/creative/report/get/", Reply::ok(R"({"list":[]})"));
  r = env.run(reportArgs({"--advertiser-ids=5"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().only();
  EXPECT_FALSE(req.hasQuery("advertiser_id"));
  EXPECT_EQ(req.q("advertiser_ids"), R"(["5"])");
}

TEST(CreativeReportGet, HumanPrintsGenericObjectsInGoMapForm) {
  ApiEnv env;
  env.server().on("/creative/report/get/", Reply::ok(R"({"list":[
      {"info":{"name":"x","material_id":"v1","tags":["a","b"],"meta":{"z":null,"a":true}},
       "metrics":{"spend":1500.5,"impressions":1000000,"ctr":0.00001,"clicks":20,"views":12345678,"cpm":-0.0001}},
      {"info":{}}],
    "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(reportArgs({"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "[0] info=map[material_id:v1 meta:map[a:true z:<nil>] name:x tags:[a b]]\n"
            "    metrics=map[clicks:20 cpm:-0.0001 ctr:1e-05 impressions:1e+06 spend:1500.5 views:1.2345678e+07]\n"
            "[1] info=map[]\n"
            "    metrics=map[]\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=10)\n");

  env.server().on("/creative/report/get/", Reply::ok(R"({"list":[]})"));
  r = env.run(reportArgs({"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

TEST(CreativeReportGet, InfoThatIsNotAnObjectFailsTheDecode) {
  ApiEnv env;
  env.server().on("/creative/report/get/", Reply::ok(R"({"list":[{"info":"x"}]})"));
  auto r = env.run(reportArgs({}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal string into Go", 0), 0u) << r.err;
}

TEST(CreativeReportGet, PlatformErrorPassesThrough) {
  ApiEnv env;
  env.server().on("/creative/report/get/", Reply::apiError(40002, "bad date", "req-7"));
  auto r = env.run(reportArgs({"--start-date=x"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"bad date\" request_id=req-7\n");
}

}  // namespace QZ_TU
