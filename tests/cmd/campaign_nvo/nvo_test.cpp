// campaign nvo create / update / material-status update / report get / quota get.
#include <gtest/gtest.h>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

using Query = std::multimap<std::string, std::string>;

std::vector<std::string> nvo(std::vector<std::string> words, const std::vector<std::string>& args = {}) {
  words.insert(words.begin(), {"campaign", "nvo"});
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";
const std::string kGuard =
    "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
    "--advertiser-id=...`\n";

// Every required key of a creation body but the advertiser.
const std::string kCreateBody =
    R"({"schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW","budget":20,)"
    R"("media_info_list":[{"video_id":"v"}],"location_ids":["6252001"],"billing_event":"OCPM",)"
    R"("optimization_goal":"CONVERT","promotion_type":"WEBSITE","campaign_name":"n","objective_type":"WEB_CONVERSIONS",)"
    R"("operation_status":"ENABLE","advertiser_id":"1"})";
std::string sentCreateBody(const std::string& status) {
  return R"({"advertiser_id":"1234567890","billing_event":"OCPM","budget":20,"campaign_name":"n",)"
         R"("location_ids":["6252001"],"media_info_list":[{"video_id":"v"}],"objective_type":"WEB_CONVERSIONS",)"
         R"("operation_status":")" + status + R"(","optimization_goal":"CONVERT","promotion_type":"WEBSITE",)"
         R"("schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW"})";
}

// ---- create / update --------------------------------------------------------------------

TEST(CampaignNvoCreate, DefaultsToDisableOverTheBody) {
  ApiEnv env;
  env.server().on("/campaign/nvo/create/", Reply::ok(R"({"campaign_id":"C1"})"));
  auto r = env.run(nvo({"create"}, {"--body=" + kCreateBody}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDisableNote);
  EXPECT_EQ(r.out, "{\n  \"campaign_id\": \"C1\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/campaign/nvo/create/");
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
  EXPECT_EQ(req.body, sentCreateBody("DISABLE"));

  r = env.run(nvo({"create"}, {"--body=" + kCreateBody, "--operation-status=ENABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().requests().back().body, sentCreateBody("ENABLE"));
}

TEST(CampaignNvoCreate, DryRunAndRequiredFields) {
  ApiEnv env;
  auto r = env.run(nvo({"create"}, {"--body=" + kCreateBody, "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDisableNote + kBanner);
  EXPECT_EQ(r.out.rfind("{\n  \"advertiser_id\": \"1234567890\",\n  \"billing_event\": \"OCPM\",\n  \"budget\": 20,\n", 0), 0u)
      << r.out;

  r = env.run(nvo({"create"}, {"--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kDisableNote +
                       "Error: missing required fields: [objective_type campaign_name promotion_type optimization_goal "
                       "billing_event location_ids media_info_list budget schedule_type schedule_start_time]\n");

  r = env.run(nvo({"create"}, {"--body=["}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, kGuard);
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(CampaignNvoCreateUpdate, HumanSummaries) {
  const std::string answer = R"({"campaign_id":"C1","campaign_name":"n","operation_status":"DISABLE",)"
                             R"("objective_type":"WEB_CONVERSIONS","promotion_type":"WEBSITE","budget":20})";
  ApiEnv env;
  env.server().on("/campaign/nvo/create/", Reply::ok(answer));
  env.server().on("/campaign/nvo/update/", Reply::ok(answer));
  auto r = env.run(nvo({"create"}, {"--human", "--body=" + kCreateBody, "--operation-status=DISABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Auvana campaign created: C1\n");
  EXPECT_EQ(r.out, "C1  n  status=DISABLE  objective=WEB_CONVERSIONS  promo=WEBSITE  budget=20.00\n");

  r = env.run(nvo({"update"}, {"--human", "--campaign-id=C1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Auvana campaign updated: C1\n");
  EXPECT_EQ(r.out, "C1  n  status=DISABLE  objective=WEB_CONVERSIONS  promo=WEBSITE  budget=20.00\n");
}

TEST(CampaignNvoUpdate, MergesCampaignIDAndChecksIt) {
  ApiEnv env;
  env.server().on("/campaign/nvo/update/", Reply::ok(R"({"campaign_id":"C2"})"));
  auto r = env.run(nvo({"update"}, {"--body={\"campaign_id\":\"C1\",\"operation_status\":\"ENABLE\"}", "--campaign-id=C2"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":"1234567890","campaign_id":"C2","operation_status":"ENABLE"})");

  r = env.run(nvo({"update"}, {"--body={\"budget\":1}", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: missing required fields: [campaign_id]\n");
  r = env.run(nvo({"update"}, {"--body={\"campaign_id\":\"C1\"}", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C1\"\n}\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

TEST(CampaignNvoCreate, PlatformErrorIsReported) {
  ApiEnv env;
  env.server().on("/campaign/nvo/create/", Reply::apiError(40700, "quota exceeded"));
  auto r = env.run(nvo({"create"}, {"--body=" + kCreateBody, "--operation-status=DISABLE"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40700 message=\"quota exceeded\" request_id=rid-1\n");
}

// ---- material-status update -------------------------------------------------------------

TEST(CampaignNvoMaterialStatusUpdate, SendsRecordAndPrintsMaterials) {
  ApiEnv env;
  env.server().on("/campaign/nvo/material_status/update/",
                  Reply::ok(R"({"campaign_id":"C1","ad_material_ids":["M1","M2"],"material_status":"DISABLE"})"));
  auto args = nvo({"material-status", "update"},
                  {"--campaign-id=C1", "--ad-material-id=M1", "--ad-material-id=M2", "--material-status=DISABLE"});
  auto r = env.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"campaign_id\": \"C1\",\n", 0), 0u) << r.out;
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/campaign/nvo/material_status/update/");
  EXPECT_EQ(req.body, R"({"advertiser_id":"1234567890","campaign_id":"C1","ad_material_ids":["M1","M2"],"material_status":"DISABLE"})");

  args.push_back("--human");
  r = env.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "campaign=C1  status=DISABLE  materials=2\nM1\nM2\n");
}

TEST(CampaignNvoMaterialStatusUpdate, DryRunIsUncheckedRealRunIsChecked) {
  ApiEnv env;
  auto r = env.run(nvo({"material-status", "update"},
                       {"--campaign-id=C&1", "--ad-material-id=", "--material-status=ENABLE", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C&1\",\n  \"ad_material_ids\": [],\n"
                   "  \"material_status\": \"ENABLE\"\n}\n");

  runRefusals(nvo({"material-status", "update"}), {
      {{"--campaign-id=", "--ad-material-id=M", "--material-status=ENABLE"}, "campaign_id is required"},
      {{"--campaign-id=C", "--ad-material-id=", "--material-status=ENABLE"}, "ad_material_ids is required (1-20)"},
      {{"--campaign-id=C", "--ad-material-id=M", "--material-status="},
       "material_status is required (ENABLE or DISABLE)"},
  });
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- report get -------------------------------------------------------------------------

TEST(CampaignNvoReportGet, QuerySendsOptionalBooleansOnlyWhenGiven) {
  struct Case {
    std::vector<std::string> args;
    Query query;
  };
  const std::string adv = "1234567890";
  const Case cases[] = {
      {{"--campaign-id=C1", "--material-type=NVO_VIDEO"},
       {{"advertiser_id", adv}, {"campaign_ids", R"(["C1"])"}, {"material_type", "NVO_VIDEO"}}},
      {{"--campaign-id=C1,C2", "--material-type=NVO_AD_TEXT", "--query-lifetime=false", "--include-removed",
        "--metric=spend", "--metric=clicks", "--start-date=2026-01-01", "--end-date=2026-01-31", "--page=2",
        "--page-size=100"},
       {{"advertiser_id", adv},
        {"campaign_ids", R"(["C1","C2"])"},
        {"end_date", "2026-01-31"},
        {"is_include_removed_material", "true"},
        {"material_type", "NVO_AD_TEXT"},
        {"metrics", R"(["spend","clicks"])"},
        {"page", "2"},
        {"page_size", "100"},
        {"query_lifetime", "false"},
        {"start_date", "2026-01-01"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/campaign/nvo/report/get/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(nvo({"report", "get"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/campaign/nvo/report/get/");
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(CampaignNvoReportGet, HumanRowsPagingAndEmptyHint) {
  ApiEnv env;
  env.server().on("/campaign/nvo/report/get/",
                  Reply::ok(R"({"list":[{"dimensions":{"material_id":"M1","campaign_id":"C1"},)"
                            R"("metrics":{"spend":"12.50","impressions":1500000,"ctr":0.00001}}],)"
                            R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})"));
  auto r = env.run(nvo({"report", "get"}, {"--human", "--campaign-id=C1", "--material-type=NVO_VIDEO"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "material=M1  campaign=C1  catalog=  metrics=map[ctr:1e-05 impressions:1.5e+06 spend:12.50]\n");
  EXPECT_EQ(r.err, "page 1/1 (total=1, page_size=10)\n");

  env.server().on("/campaign/nvo/report/get/", Reply::ok(R"({"list":[],"page_info":{"page":1}})"));
  r = env.run(nvo({"report", "get"}, {"--human", "--campaign-id=C1", "--material-type=NVO_VIDEO"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no rows returned\n");
}

TEST(CampaignNvoReportGet, EmptyValuesAreRefused) {
  ApiEnv env;
  auto r = env.run(nvo({"report", "get"}, {"--campaign-id=", "--material-type=NVO_VIDEO"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: campaign_ids is required (size 1)\n");
  r = env.run(nvo({"report", "get"}, {"--campaign-id=C", "--material-type="}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: material_type is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- quota get --------------------------------------------------------------------------

TEST(CampaignNvoQuotaGet, JsonAndHumanWithExhaustedNote) {
  struct Case {
    std::string answer, out, err;
  };
  const Case cases[] = {
      {R"({"total_quota":3,"used_quota":3,"used_campaign_ids":["U1"],"active_campaign_ids":["A1"]})",
       "quota: used=3 total=3\nU1\n",
       "quota exhausted; pause an active Auvana Campaign with /campaign/status/update/ to free quota\n"},
      {R"({"total_quota":0,"used_quota":0,"active_campaign_ids":["A1","A2"]})", "quota: used=0 total=0\nA1\nA2\n", ""},
      {R"({"total_quota":5,"used_quota":1})", "quota: used=1 total=5\n", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/campaign/nvo/quota/get/", Reply::ok(c.answer));
    auto r = env.run(nvo({"quota", "get", "--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    auto req = env.server().only();
    EXPECT_EQ(req.path, "/campaign/nvo/quota/get/");
    EXPECT_EQ(req.query, (Query{{"advertiser_id", "1234567890"}}));
  }
  ApiEnv env;
  env.server().on("/campaign/nvo/quota/get/", Reply::ok(R"({"total_quota":3,"used_quota":1})"));
  auto r = env.run(nvo({"quota", "get"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"total_quota\": 3,\n  \"used_quota\": 1\n}\n");
  r = env.run(nvo({"quota", "get"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, kGuard);
}

}  // namespace QZ_TU
