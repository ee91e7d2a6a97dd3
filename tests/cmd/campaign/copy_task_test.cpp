#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> createArgs(std::vector<std::string> extra) {
  std::vector<std::string> args = {"campaign", "copy", "task", "create"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(CampaignCopyTaskCreate, BodyValuesAreReplacedByGeneratedIDAndDisable) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/create/", Reply::ok(R"({"task_id":"T1","adgroup_error_list":[]})"));
  auto r = env.run(createArgs({"--body",
                               R"({"campaign_id":"C1","request_id":"old","operation_status":"ENABLE","advertiser_id":"111","deep_copy_mode":"DEFAULT"})"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, "auto-generated request_id: " + id + " (use --request-id=" + id + " to retry idempotently)\n" +
                       kDisableNote);
  EXPECT_EQ(r.out, "{\n  \"task_id\": \"T1\",\n  \"adgroup_error_list\": []\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/campaign/copy/task/create/");
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
  EXPECT_EQ(req.body, std::string(R"({"advertiser_id":"1234567890","campaign_id":"C1","deep_copy_mode":"DEFAULT",)") +
                          R"("operation_status":"DISABLE","request_id":")" + id + R"("})");
}

TEST(CampaignCopyTaskCreate, FlagsWinOverTheBodyAndAreSentAsGiven) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/create/", Reply::ok(R"({"task_id":"T1"})"));
  auto r = env.run(createArgs({"--body", R"({"campaign_id":"C1"})", "--campaign-id", "C2", "--request-id", "R7",
                               "--operation-status", "ENABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":"1234567890","campaign_id":"C2","operation_status":"ENABLE","request_id":"R7"})");
}

TEST(CampaignCopyTaskCreate, DryRunPrintsMergedBodyAndSendsNothing) {
  ApiEnv env;
  auto r = env.run(createArgs({"--campaign-id=C5", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, "auto-generated request_id: " + id + " (use --request-id=" + id + " to retry idempotently)\n" +
                       kDisableNote + "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C5\",\n"
                   "  \"operation_status\": \"DISABLE\",\n  \"request_id\": \"" + id + "\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(CampaignCopyTaskCreate, LocalFailuresSendNothing) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::string errTail;
  };
  const std::vector<Case> cases = {
      {{"--request-id=R", "--operation-status=DISABLE"}, {}, "Error: missing required fields: [campaign_id]\n"},
      {{"--request-id=R", "--operation-status=DISABLE", "--dry-run"}, {}, "Error: missing required fields: [campaign_id]\n"},
      {{"--body=[1]", "--campaign-id=C"}, {}, "Error: body is not a JSON object: "},
      {{"--campaign-id=C"},
       {{"QUAZEL_ADVERTISER_ID", ""}},
       "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set --advertiser-id=...`\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(createArgs(c.args), "", c.env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.errTail), std::string::npos) << r.err;
    EXPECT_TRUE(env.server().requests().empty());
  }
  // The guard comes before the body: no request id is made.
  ApiEnv env;
  auto r = env.run(createArgs({"--campaign-id=C"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.err.find("auto-generated"), std::string::npos) << r.err;
}

TEST(CampaignCopyTaskCreate, ReadsBodyFromStdin) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/create/", Reply::ok(R"({"task_id":"T1"})"));
  auto r = env.run(createArgs({"--body=-", "--request-id=R", "--operation-status=DISABLE"}), R"({"campaign_id":"S"})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":"1234567890","campaign_id":"S","operation_status":"DISABLE","request_id":"R"})");
}

TEST(CampaignCopyTaskCreate, HumanModeShowsTaskIDOrAdgroupErrors) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/create/", Reply::ok(R"({"task_id":"T42"})"));
  auto r = env.run(createArgs({"--human", "--campaign-id=C", "--request-id=R", "--operation-status=ENABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "T42\n");
  EXPECT_EQ(r.err, "copy task created: task_id=T42\n");

  env.server().on("/campaign/copy/task/create/",
                  Reply::ok(R"({"task_id":"","adgroup_error_list":[{"adgroup_id":"G1","error_message":"bad bid"},{"adgroup_id":"G2","error_message":"no ads"}]})"));
  r = env.run(createArgs({"--human", "--campaign-id=C", "--request-id=R", "--operation-status=ENABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "  G1  bad bid\n  G2  no ads\n");
  EXPECT_EQ(r.err, "no task_id generated; adgroup_error_list:\n");
}

TEST(CampaignCopyTaskCreate, PlatformErrorIsReported) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/create/", Reply::apiError(40001, "not allowlisted"));
  auto r = env.run(createArgs({"--campaign-id=C", "--request-id=R", "--operation-status=ENABLE"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"not allowlisted\" request_id=rid-1\n");
}

// ---- check ----------------------------------------------------------------------------------

const char* kFullCheck = R"({"task_status":"SUCCESS",
 "task_info":{"total_ad_count":3,"success_ad_count":2,"total_smart_creative_adgroup_count":1,"success_smart_creative_adgroup_count":0},
 "task_result":{"campaign_id":"C9","campaign_name":"Copy of C1","campaign_error_infos":["ce1"],
   "adgroup_result_list":[{"adgroup_id":"G1","adgroup_name":"AG one","total_ad_count":3,"success_ad_count":2,
     "adgroup_error_list":["ge1"],"ad_status":"PARTIAL","is_smart_creative":true,
     "smart_creative_result":{"is_success":false,"smart_creative_error_list":["x"]},
     "ad_result_list":[{"is_success":true,"ad_id":"A1","ad_name":"ad one","ad_error_list":[]},
                       {"is_success":false,"ad_id":"A2","ad_name":"ad two","ad_error_list":["ae1","ae2"]}]}]}})";

TEST(CampaignCopyTaskCheck, JsonModeSendsAdvertiserAndTask) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/check/", Reply::ok(R"({"task_status":"RUNNING","extra":1})"));
  auto r = env.run({"campaign", "copy", "task", "check", "--task-id", "T1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"task_status\": \"RUNNING\",\n  \"extra\": 1\n}\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/campaign/copy/task/check/");
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("task_id"), "T1");
}

TEST(CampaignCopyTaskCheck, HumanLayoutSplitsResultsAndErrors) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/check/", Reply::ok(kFullCheck));
  auto r = env.run({"campaign", "copy", "task", "check", "--task-id", "T1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "status=SUCCESS\n"
            "  ads: 2/3  smart_creative_adgroups: 0/1\n"
            "  campaign: C9  Copy of C1\n"
            "  adgroup G1  AG one  ad_status=PARTIAL  ads=2/3  smart_creative=true\n"
            "    ad A1  ad one  ok=true\n"
            "    ad A2  ad two  ok=false\n");
  EXPECT_EQ(r.err,
            "  campaign_error: ce1\n"
            "    adgroup_error: ge1\n"
            "      ad_error: ae1\n"
            "      ad_error: ae2\n");
}

TEST(CampaignCopyTaskCheck, HumanStatusOnlyWithoutInfoAndResult) {
  ApiEnv env;
  env.server().on("/campaign/copy/task/check/", Reply::ok(R"({"task_status":"PROCESSING"})"));
  auto r = env.run({"--human", "campaign", "copy", "task", "check", "--task-id", "T1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "status=PROCESSING\n");
  EXPECT_EQ(r.err, "");
}

TEST(CampaignCopyTaskCheck, FailuresBeforeAndAfterTheRequest) {
  ApiEnv env;
  auto r = env.run({"campaign", "copy", "task", "check", "--task-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: task_id is required\n");
  r = env.run({"campaign", "copy", "task", "check"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("task-id"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/campaign/copy/task/check/", Reply::apiError(40002, "no such task", ""));
  r = env.run({"campaign", "copy", "task", "check", "--task-id=T1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"no such task\"\n");

  env.server().on("/campaign/copy/task/check/", Reply::ok(R"({"task_info":{"total_ad_count":"3"}})"));
  r = env.run({"campaign", "copy", "task", "check", "--task-id=T1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

}  // namespace QZ_TU
