// auvana campaign copy-task create / check.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

std::vector<std::string> create(const std::vector<std::string>& args) {
  return cmd({"campaign", "copy-task", "create"}, args);
}
std::vector<std::string> check(const std::vector<std::string>& args) {
  return cmd({"campaign", "copy-task", "check"}, args);
}

TEST(AuvanaCopyTaskCreate, DryRunWithoutBodyHoldsTheThreeKeysSorted) {
  ApiEnv env;
  auto r = env.run(create({"--campaign-id=12345", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, announcement(id) + kBanner);  // no operation_status default here
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"12345\",\n  \"request_id\": \"" +
                       id + "\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AuvanaCopyTaskCreate, BodyKeepsCampaignAndStatusUnlessFlagsGiven) {
  const std::string body =
      R"({"request_id":"7","campaign_id":"S1","operation_status":"ENABLE","advertiser_id":"1","adgroup_list":[{"z":1,"a":2}]})";
  ApiEnv env;
  env.server().on("/auvana/campaign/copy/task/create/", Reply::ok(R"({"task_id":"T1","adgroup_error_list":[]})"));
  auto r = env.run(create({"--body-from-file=" + env.dir().file("copy.json", body)}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, announcement(id));
  EXPECT_EQ(r.out, "{\n  \"task_id\": \"T1\",\n  \"adgroup_error_list\": []\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/auvana/campaign/copy/task/create/");
  EXPECT_EQ(req.body, R"({"adgroup_list":[{"a":2,"z":1}],"advertiser_id":"1234567890","campaign_id":"S1",)"
                      R"("operation_status":"ENABLE","request_id":")" + id + R"("})");

  r = env.run(create({"--body=" + body, "--campaign-id=S2", "--operation-status=DISABLE", "--request-id=R9"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().requests().back().body,
            R"({"adgroup_list":[{"a":2,"z":1}],"advertiser_id":"1234567890","campaign_id":"S2",)"
            R"("operation_status":"DISABLE","request_id":"R9"})");
}

TEST(AuvanaCopyTaskCreate, HumanModeShowsTaskAndAdgroupErrors) {
  ApiEnv env;
  env.server().on("/auvana/campaign/copy/task/create/",
                  Reply::ok(R"({"task_id":"T1","adgroup_error_list":[{"adgroup_id":"G1","error_message":"bad bid"}]})"));
  auto r = env.run(create({"--human", "--campaign-id=C", "--request-id=R"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_id=T1\n");
  EXPECT_EQ(r.err, "copy task created: T1\nERR adgroup=G1  bad bid\n");
}

TEST(AuvanaCopyTaskCreate, LocalFailuresSendNothing) {
  runRefusals(create({}), {
      {{"--request-id=R", "--dry-run"}, "missing required fields: [campaign_id]"},
      {{"--body={}", "--body-from-file=x.json"}, "--body and --body-from-file are mutually exclusive"},
  });
  runRefusals(create({}), {
      {{"--campaign-id=C"}, kAdvertiserRequired},
  }, {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

TEST(AuvanaCopyTaskCreate, PlatformErrorIsReported) {
  ApiEnv env;
  env.server().on("/auvana/campaign/copy/task/create/", Reply::apiError(40100, "not allowlisted", "rid-9"));
  auto r = env.run(create({"--campaign-id=C", "--request-id=R"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"not allowlisted\" request_id=rid-9\n");
}

TEST(AuvanaCopyTaskCheck, JsonModeSendsAdvertiserAndTask) {
  ApiEnv env;
  env.server().on("/auvana/campaign/copy/task/check/", Reply::ok(R"({"task_status":"RUNNING","x":[1]})"));
  auto r = env.run(check({"--task-id=T1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"task_status\": \"RUNNING\",\n  \"x\": [\n    1\n  ]\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/auvana/campaign/copy/task/check/");
  EXPECT_EQ(req.query, (std::multimap<std::string, std::string>{{"advertiser_id", "1234567890"}, {"task_id", "T1"}}));
}

TEST(AuvanaCopyTaskCheck, HumanLayout) {
  ApiEnv env;
  env.server().on("/auvana/campaign/copy/task/check/", Reply::ok(R"({"task_status":"RUNNING"})"));
  auto r = env.run(check({"--human", "--task-id=T1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_status=RUNNING\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/auvana/campaign/copy/task/check/",
                  Reply::ok(R"({"task_status":"SUCCESS","task_info":{"total_ad_count":3,"success_ad_count":2},)"
                            R"("task_result":{"campaign_id":"C9","campaign_name":"copy","campaign_error_infos":["ce1"],)"
                            R"("adgroup_result_list":[{"adgroup_id":"G1","adgroup_name":"g","total_ad_count":3,)"
                            R"("success_ad_count":2,"adgroup_error_list":["e1","e2"],"ad_status":"PARTIAL",)"
                            R"("ad_result_list":[{"is_success":true,"auvana_ad_id":"A1","ad_name":"a1","ad_error_list":["hidden"]},)"
                            R"({"is_success":false,"auvana_ad_id":"A2","ad_name":"a2"}]}]}})"));
  r = env.run(check({"--human", "--task-id=T1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_status=SUCCESS\nads: 2/3 copied\nnew campaign: C9  copy\n"
                   "  adgroup G1  g  ads=2/3  ad_status=PARTIAL\n"
                   "    ad A1  a1  success=true\n    ad A2  a2  success=false\n");
  EXPECT_EQ(r.err, "    adgroup err: e1\n    adgroup err: e2\ncampaign err: ce1\n");
}

TEST(AuvanaCopyTaskCheck, EmptyTaskIDIsRefused) {
  ApiEnv env;
  auto r = env.run(check({"--task-id="}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: task_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
