// auvana adgroup create / update / list / status update / budget update.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

using Query = std::multimap<std::string, std::string>;

std::vector<std::string> create(const std::vector<std::string>& args) { return cmd({"adgroup", "create"}, args); }
std::vector<std::string> update(const std::vector<std::string>& args) { return cmd({"adgroup", "update"}, args); }
std::vector<std::string> list(const std::vector<std::string>& args) { return cmd({"adgroup", "list"}, args); }
std::vector<std::string> status(const std::vector<std::string>& args) {
  return cmd({"adgroup", "status", "update"}, args);
}
std::vector<std::string> budget(const std::vector<std::string>& args) {
  return cmd({"adgroup", "budget", "update"}, args);
}

// Every required key of a creation body except the ones the flags supply.
const std::string kFullBody =
    R"({"targeting_spec":{"location_ids":["6252001"]},"schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW",)"
    R"("billing_event":"OCPM","bid_type":"BID_TYPE_NO_BID","optimization_goal":"INSTALL","promotion_type":"APP_ANDROID",)"
    R"("adgroup_name":"g","campaign_id":"C0","operation_status":"ENABLE","request_id":"old","advertiser_id":"1"})";
const std::string kFullTail =
    R"("optimization_goal":"INSTALL","promotion_type":"APP_ANDROID","request_id":"@ID@",)"
    R"("schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW","targeting_spec":{"location_ids":["6252001"]}})";

std::string withID(std::string s, const std::string& id) { return s.replace(s.find("@ID@"), 4, id); }

// ---- create -----------------------------------------------------------------------------

TEST(AuvanaAdgroupCreate, DefaultsToDisableAndReplacesBodyIDs) {
  ApiEnv env;
  env.server().on("/auvana/adgroup/create/", Reply::ok(R"({"adgroup_id":"G1"})"));
  auto r = env.run(create({"--body=" + kFullBody, "--campaign-id=C1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, announcement(id) + kDisableNote);
  EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"G1\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/auvana/adgroup/create/");
  EXPECT_EQ(req.body, withID(R"({"adgroup_name":"g","advertiser_id":"1234567890","bid_type":"BID_TYPE_NO_BID",)"
                             R"("billing_event":"OCPM","campaign_id":"C1","operation_status":"DISABLE",)" + kFullTail, id));

  r = env.run(create({"--body=" + kFullBody, "--operation-status=ENABLE", "--request-id=R1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().requests().back().body,
            withID(R"({"adgroup_name":"g","advertiser_id":"1234567890","bid_type":"BID_TYPE_NO_BID",)"
                   R"("billing_event":"OCPM","campaign_id":"C0","operation_status":"ENABLE",)" + kFullTail, "R1"));
}

TEST(AuvanaAdgroupCreate, DryRunPrintsTheSortedMergedBody) {
  ApiEnv env;
  auto r = env.run(create({"--body=" + kFullBody, "--request-id=R1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDisableNote + kBanner);
  EXPECT_EQ(r.out.rfind("{\n  \"adgroup_name\": \"g\",\n  \"advertiser_id\": \"1234567890\",\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("  \"targeting_spec\": {\n    \"location_ids\": [\n      \"6252001\"\n    ]\n  }\n}\n"),
            std::string::npos) << r.out;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AuvanaAdgroupCreate, BodyChecksFailAfterAnnouncements) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--body={}", "--campaign-id=1", "--dry-run"},
       "Error: missing required fields: [adgroup_name promotion_type optimization_goal bid_type billing_event "
       "schedule_type schedule_start_time targeting_spec]\n"},
      // {} counts as missing; numbers and booleans count as present.
      {{"--body={\"adgroup_name\":\"g\",\"promotion_type\":0,\"optimization_goal\":false,\"bid_type\":\"b\","
        "\"billing_event\":\"e\",\"schedule_type\":\"s\",\"schedule_start_time\":\"t\",\"targeting_spec\":{}}",
        "--campaign-id=1"},
       "Error: missing required fields: [targeting_spec]\n"},
      {{"--body=[1]"}, "Error: body is not a JSON object: "},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(create(c.args));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::string id = announcedID(r.err);
    ASSERT_FALSE(id.empty()) << r.err;
    EXPECT_EQ(r.err.rfind(announcement(id) + kDisableNote + c.err, 0), 0u) << r.err;
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(AuvanaAdgroupCreate, HumanModeConfirms) {
  ApiEnv env;
  env.server().on("/auvana/adgroup/create/",
                  Reply::ok(R"({"adgroup_id":"G1","adgroup_name":"g","operation_status":"DISABLE","promotion_type":"APP_ANDROID"})"));
  auto r = env.run(create({"--human", "--body=" + kFullBody, "--request-id=R", "--operation-status=DISABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "adgroup created: G1\n");
  EXPECT_EQ(r.out, "G1  g  status=DISABLE  promotion=APP_ANDROID  goal=\n");
}

TEST(AuvanaAdgroupCreate, PlatformErrorIsReported) {
  ApiEnv env;
  env.server().on("/auvana/adgroup/create/", Reply::apiError(40002, "budget below minimum 20"));
  auto r = env.run(create({"--body=" + kFullBody, "--request-id=R", "--operation-status=DISABLE"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"budget below minimum 20\" request_id=rid-1\n");
}

// ---- update -----------------------------------------------------------------------------

TEST(AuvanaAdgroupUpdate, MergesAdvertiserAndAdgroupOnly) {
  ApiEnv env;
  env.server().on("/auvana/adgroup/update/",
                  Reply::ok(R"({"adgroup_id":"7","adgroup_name":"n","operation_status":"ENABLE","budget":50,)"
                            R"("budget_mode":"BUDGET_MODE_DAY","modify_time":"t"})"));
  auto r = env.run(update({"--body={\"adgroup_id\":\"1\",\"operation_status\":\"ENABLE\",\"budget\":50.0}", "--adgroup-id=7"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("{\n  \"adgroup_id\": \"7\",\n", 0), 0u) << r.out;
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/auvana/adgroup/update/");
  EXPECT_EQ(req.body, R"({"adgroup_id":"7","advertiser_id":"1234567890","budget":50.0,"operation_status":"ENABLE"})");

  r = env.run(update({"--human", "--adgroup-id=7"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "adgroup updated: 7\n");
  EXPECT_EQ(r.out, "7  n  status=ENABLE  budget=50  budget_mode=BUDGET_MODE_DAY  modify=t\n");
}

TEST(AuvanaAdgroupUpdate, DryRunAndMissingAdgroup) {
  ApiEnv env;
  auto r = env.run(update({"--body={\"adgroup_name\":\"x\"}", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: missing required fields: [adgroup_id]\n");

  r = env.run(update({"--body={\"adgroup_id\":\"5\"}", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"5\",\n  \"advertiser_id\": \"1234567890\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- list -------------------------------------------------------------------------------

TEST(AuvanaAdgroupList, QueryHoldsOnlyWhatWasGiven) {
  struct Case {
    std::vector<std::string> args;
    Query query;
  };
  const std::string adv = "1234567890";
  const Case cases[] = {
      {{"--page=0", "--page-size=0"}, {{"advertiser_id", adv}}},
      {{"--adgroup-name=x"}, {{"advertiser_id", adv}, {"filtering", R"({"adgroup_name":"x"})"}}},
      {{"--page-size=5000", "--fields=adgroup_id", "--campaign-ids=C1,C2", "--optimization-goal=VALUE",
        "--promotion-type=MINI_GAME"},
       {{"advertiser_id", adv},
        {"fields", R"(["adgroup_id"])"},
        {"filtering", R"({"campaign_ids":["C1","C2"],"promotion_type":"MINI_GAME","optimization_goal":"VALUE"})"},
        {"page_size", "5000"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/auvana/adgroup/get/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(list(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/auvana/adgroup/get/");
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(AuvanaAdgroupList, HumanLinesCutNamesAt30Bytes) {
  ApiEnv env;
  const std::string name30(30, 'a'), name31(31, 'b');
  env.server().on("/auvana/adgroup/get/",
                  Reply::ok(R"({"list":[{"adgroup_id":"G1","adgroup_name":")" + name30 +
                            R"(","operation_status":"ENABLE","promotion_type":"APP_ANDROID","optimization_goal":"INSTALL",)"
                            R"("bid_type":"BID_TYPE_NO_BID","campaign_id":"C1"},{"adgroup_id":"G2","adgroup_name":")" +
                            name31 + R"("}],"page_info":{"page":2,"page_size":1,"total_number":3,"total_page":3}})"));
  auto r = env.run(list({"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "G1  " + name30 + "  status=ENABLE  promo=APP_ANDROID  goal=INSTALL  bid=BID_TYPE_NO_BID  campaign=C1\n"
                   "G2  " + std::string(29, 'b') + "…  status=  promo=  goal=  bid=  campaign=\n"
                   "page 2/3  total 3\n");

  env.server().on("/auvana/adgroup/get/", Reply::ok(R"({"list":[]})"));
  r = env.run(list({"--human"}));
  EXPECT_EQ(r.out, "page 0/0  total 0\n");
}

TEST(AuvanaAdgroupList, ShortAdvertiserMessageAndStrictDecoding) {
  ApiEnv env;
  auto r = env.run(list({}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/auvana/adgroup/get/", Reply::ok(R"({"list":[{"adgroup_id":"G1","budget":"20"}]})"));
  r = env.run(list({}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

// ---- status update ----------------------------------------------------------------------

TEST(AuvanaAdgroupStatusUpdate, SendsTypedBodyAndReportsPerItemErrors) {
  ApiEnv env;
  env.server().on("/auvana/adgroup/status/update/",
                  Reply::ok(R"({"adgroup_list":[{"adgroup_id":"1","status":"DISABLE"}],)"
                            R"("error_list":[{"adgroup_id":"2","error_message":"not found"}]})"));
  auto r = env.run(status({"--human", "--adgroup-id=1", "--adgroup-id=2", "--operation-status=DISABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "OK  1  status=DISABLE\n");
  EXPECT_EQ(r.err, "ERR  2  not found\n");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/auvana/adgroup/status/update/");
  EXPECT_EQ(req.body, R"({"advertiser_id":"1234567890","adgroup_ids":["1","2"],"operation_status":"DISABLE"})");
}

TEST(AuvanaAdgroupStatusUpdate, DryRunAndChecks) {
  ApiEnv env;
  auto r = env.run(status({"--adgroup-id=1", "--operation-status=ENABLE", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"adgroup_ids\": [\n    \"1\"\n  ],\n"
                   "  \"operation_status\": \"ENABLE\"\n}\n");
  r = env.run(status({"--adgroup-id=", "--operation-status=ENABLE", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: adgroup_ids is required (1-20)\n");
  r = env.run(status({"--adgroup-id=1", "--operation-status="}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: operation_status is required (DISABLE / ENABLE / DELETE)\n");
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- budget update ----------------------------------------------------------------------

TEST(AuvanaAdgroupBudgetUpdate, PairsIdsWithBudgetsByIndex) {
  ApiEnv env;
  env.server().on("/auvana/adgroup/budget/update/", Reply::ok("{}"));
  auto r = env.run(budget({"--human", "--adgroup-id=1,2", "--budget=20,30.5"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "adgroup budget update accepted (response data is {} on success)\n");
  EXPECT_EQ(r.out, "immediate  1  budget=20\nimmediate  2  budget=30.5\n");
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":"1234567890","budget":[{"adgroup_id":"1","budget":20},{"adgroup_id":"2","budget":30.5}]})");

  r = env.run(budget({"--adgroup-id=1", "--budget=20.0", "--scheduled-adgroup-id=3", "--scheduled-budget=50"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
  EXPECT_EQ(env.server().requests().back().body,
            R"({"advertiser_id":"1234567890","budget":[{"adgroup_id":"1","budget":20}],)"
            R"("scheduled_budget":[{"adgroup_id":"3","scheduled_budget":50}]})");
}

TEST(AuvanaAdgroupBudgetUpdate, DryRunAndLocalChecks) {
  ApiEnv env;
  auto r = env.run(budget({"--scheduled-adgroup-id=3", "--scheduled-budget=50.0", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"scheduled_budget\": [\n    {\n"
                   "      \"adgroup_id\": \"3\",\n      \"scheduled_budget\": 50\n    }\n  ]\n}\n");

  runRefusals(budget({}), {
      {{"--adgroup-id=1", "--adgroup-id=2", "--budget=20"}, "--adgroup-id count (2) must match --budget count (1)"},
      {{"--scheduled-adgroup-id=1", "--scheduled-budget=1,2"},
       "--scheduled-adgroup-id count (1) must match --scheduled-budget count (2)"},
      {{"--dry-run"}, "either budget or scheduled_budget must be set (max 20 each)"},
      {{"--adgroup-id=1", "--budget=NaN", "--dry-run"},
       "invalid argument \"NaN\" for \"--budget\" flag: not a finite number"},
      {{"--adgroup-id=1", "--budget=-Inf"}, "invalid argument \"-Inf\" for \"--budget\" flag: not a finite number"},
  });
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
