#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> args(std::vector<std::string> head, const std::vector<std::string>& extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

const std::vector<std::string> kCreate = {"adgroup", "rf", "create"};
const std::vector<std::string> kUpdate = {"adgroup", "rf", "update"};

// Every required key but those the command sets itself.
const std::string kFullBody = R"({"request_id":"from-body","campaign_id":"C1","adgroup_name":"rf","promotion_type":"WEBSITE_OR_DISPLAY",
  "location_ids":["6252001"],"rf_purchased_type":"FIXED_BUDGET","budget":0,"purchased_impression":100,"purchased_reach":50,
  "schedule_start_time":"2025-01-01 00:00:00","schedule_end_time":"2025-01-06 23:59:59","frequency":2,
  "frequency_schedule":3,"optimization_goal":"REACH"})";

TEST(AdgroupRFCreate, GeneratedIDReplacesTheBodysOwnInADryRun) {
  ApiEnv env;
  auto r = env.run(args(kCreate, {"--body", kFullBody, "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err, true);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_NE(r.out.find("\"request_id\": \"" + id + "\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"advertiser_id\": \"1234567890\""), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("from-body"), std::string::npos) << r.out;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AdgroupRFCreate, GivenIDAndCampaignAreSentWithoutAnnouncement) {
  ApiEnv env;
  env.server().on("/adgroup/rf/create/", Reply::ok(R"({"adgroup_id":"G1","budget":1000})"));
  auto r = env.run(args(kCreate, {"--body", kFullBody, "--request-id=R1", "--campaign-id=C2"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"G1\",\n  \"budget\": 1000\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/adgroup/rf/create/");
  EXPECT_EQ(req.body,
            R"({"adgroup_name":"rf","advertiser_id":"1234567890","budget":0,"campaign_id":"C2","frequency":2,)"
            R"("frequency_schedule":3,"location_ids":["6252001"],"optimization_goal":"REACH","promotion_type":"WEBSITE_OR_DISPLAY",)"
            R"("purchased_impression":100,"purchased_reach":50,"request_id":"R1","rf_purchased_type":"FIXED_BUDGET",)"
            R"("schedule_end_time":"2025-01-06 23:59:59","schedule_start_time":"2025-01-01 00:00:00"})");
}

TEST(AdgroupRFCreate, MissingKeysInListOrderAlsoOnDryRun) {
  for (const bool dry : {false, true}) {
    ApiEnv env;
    std::vector<std::string> a = args(kCreate, {"--request-id=R", "--body",
                                                R"({"frequency_schedule":3,"location_ids":[],"campaign_id":"C"})"});
    if (dry) a.push_back("--dry-run");
    auto r = env.run(a);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "Error: missing required fields: [adgroup_name promotion_type location_ids rf_purchased_type budget "
              "purchased_impression purchased_reach schedule_start_time schedule_end_time frequency optimization_goal]\n");
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(AdgroupRFCreate, BodyReadingFailureMakesNoRequestID) {
  ApiEnv env;
  auto r = env.run(args(kCreate, {"--body={}", "--body-from-file=/nonexistent"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: --body and --body-from-file are mutually exclusive\n");
}

TEST(AdgroupRFCreate, HumanConfirmsOnStderrAndSummarisesOnStdout) {
  ApiEnv env;
  env.server().on("/adgroup/rf/create/", Reply::ok(R"({"adgroup_id":"G1","adgroup_name":"rf","promotion_type":"WEBSITE_OR_DISPLAY",
    "optimization_goal":"REACH","rf_purchased_type":"FIXED_BUDGET","budget":1000.25})"));
  auto r = env.run(args(kCreate, {"--human", "--request-id=R", "--body", kFullBody}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "R&F adgroup created: G1\n");
  EXPECT_EQ(r.out, "G1  rf  promotion=WEBSITE_OR_DISPLAY  goal=REACH  rf_purchased_type=FIXED_BUDGET  budget=1000.25\n");
}

TEST(AdgroupRFCreate, PlatformError) {
  ApiEnv env;
  env.server().on("/adgroup/rf/create/", Reply::apiError(40002, "schedule must be whole hours"));
  auto r = env.run(args(kCreate, {"--request-id=R", "--body", kFullBody}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"schedule must be whole hours\" request_id=rid-1\n");
}

TEST(AdgroupRFUpdate, AdgroupFromBodyOrFlag) {
  ApiEnv env;
  env.server().on("/adgroup/rf/update/", Reply::ok(R"({"adgroup_id":"G"})"));
  auto r = env.run(args(kUpdate, {"--adgroup-id=", "--body", R"({"adgroup_id":"G","adgroup_name":"n"})"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"adgroup_id":"G","adgroup_name":"n","advertiser_id":"1234567890"})");
  EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"G\"\n}\n");

  r = env.run(args(kUpdate, {"--body", R"({"adgroup_name":"n"})"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: missing required fields: [adgroup_id]\n");

  r = env.run(args(kUpdate, {"--adgroup-id=H", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"H\",\n  \"advertiser_id\": \"1234567890\"\n}\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

TEST(AdgroupRFUpdate, HumanSummaryOnStdoutOnly) {
  ApiEnv env;
  env.server().on("/adgroup/rf/update/", Reply::ok(R"({"adgroup_id":"G","adgroup_name":"n","promotion_type":"P",
    "optimization_goal":"REACH","budget":2000000})"));
  auto r = env.run(args(kUpdate, {"--adgroup-id=G", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "R&F adgroup updated: G  n  promotion=P  goal=REACH  budget=2e+06\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/adgroup/rf/update/", Reply::apiError(40001, "no"));
  r = env.run(args(kUpdate, {"--adgroup-id=G"}));
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"no\" request_id=rid-1\n");
}

TEST(AdgroupRFEstimatedInfo, JsonAndHumanLayouts) {
  ApiEnv env;
  env.server().on("/adgroup/rf/estimated/info/", Reply::ok(R"({"estimated_info":[
    {"adgroup_id":"G1","base_info":{"budget":1000,"cpm":2.5,"impression":400000,"reach":120000,"average_frequency":3.3333333333333335},
     "daily_cost":[{"cost":166.67,"date":"2025-01-01"}],"frequency_per_person":[{"frequency":1,"percentage":0.25}]},
    {"adgroup_id":"G2","daily_cost":[{"cost":1e-05,"date":"2025-01-02"}],"frequency_per_person":[{"frequency":2,"percentage":75}]}]})"));
  auto r = env.run({"adgroup", "rf", "estimated-info", "--adgroup-ids=G1,G2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"estimated_info\": [\n", 0), 0u) << r.out;
  auto req = env.server().only();
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("adgroup_ids"), R"(["G1","G2"])");

  r = env.run({"adgroup", "rf", "estimated-info", "--adgroup-ids=G1,G2", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "G1  budget=1000 cpm=2.5 impression=400000 reach=120000 avg_freq=3.3333333333333335\n"
            "  daily  2025-01-01  cost=166.67\n"
            "  freq=1  pct=0.25\n"
            "G2  (no base info)\n"
            "  daily  2025-01-02  cost=1e-05\n"
            "  freq=2  pct=75\n");
  EXPECT_EQ(r.err, "");
}

TEST(AdgroupRFEstimatedInfo, FailuresAndFractionalCounts) {
  ApiEnv env;
  auto r = env.run({"adgroup", "rf", "estimated-info", "--adgroup-ids="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: adgroup_ids is required\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/adgroup/rf/estimated/info/",
                  Reply::ok(R"({"estimated_info":[{"adgroup_id":"G","base_info":{"impression":1.5}}]})"));
  r = env.run({"adgroup", "rf", "estimated-info", "--adgroup-ids=G"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;

  env.server().on("/adgroup/rf/estimated/info/", Reply::apiError(40002, "bad"));
  r = env.run({"adgroup", "rf", "estimated-info", "--adgroup-ids=G"});
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"bad\" request_id=rid-1\n");
}

}  // namespace QZ_TU
