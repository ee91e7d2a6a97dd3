// auvana campaign create / update / list / status update.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

std::vector<std::string> create(const std::vector<std::string>& args) { return cmd({"campaign", "create"}, args); }
std::vector<std::string> update(const std::vector<std::string>& args) { return cmd({"campaign", "update"}, args); }
std::vector<std::string> list(const std::vector<std::string>& args) { return cmd({"campaign", "list"}, args); }
std::vector<std::string> status(const std::vector<std::string>& args) {
  return cmd({"campaign", "status", "update"}, args);
}

// ---- create -----------------------------------------------------------------------------

TEST(AuvanaCampaignCreate, MinimalDryRunHoldsOnlyTheAlwaysWrittenKeys) {
  ApiEnv env;
  auto r = env.run(create({"--objective-type=APP_PROMOTION", "--campaign-name=x", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, announcement(id) + kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"request_id\": \"" + id +
                       "\",\n  \"objective_type\": \"APP_PROMOTION\",\n  \"campaign_name\": \"x\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AuvanaCampaignCreate, SendsGivenFlagsInRecordOrder) {
  struct Case {
    std::vector<std::string> extra;
    std::string middle;  // the keys between objective_type and campaign_name / after campaign_name
  };
  const std::string head = R"({"advertiser_id":"1234567890","request_id":"123",)";
  const Case cases[] = {
      {{}, R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c"})"},
      {{"--budget=0"}, R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c"})"},
      {{"--budget-optimize-on=false"}, R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c","budget_optimize_on":false})"},
      {{"--budget-optimize-on"}, R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c","budget_optimize_on":true})"},
      {{"--rta-product-selection-enabled", "--catalog-enabled=false", "--operation-status=DISABLE",
        "--special-industries=HOUSING,CREDIT", "--budget=20.5", "--budget-mode=BUDGET_MODE_DAY",
        "--sales-destination=WEBSITE", "--po-number=P&O", "--disable-skan-campaign=true", "--app-id=A"},
       R"("operation_status":"DISABLE","objective_type":"WEB_CONVERSIONS","sales_destination":"WEBSITE",)"
       R"("catalog_enabled":false,"app_id":"A","disable_skan_campaign":true,"campaign_name":"c",)"
       R"("special_industries":["HOUSING","CREDIT"],"budget_mode":"BUDGET_MODE_DAY","budget":20.5,)"
       R"("po_number":"P\u0026O","rta_product_selection_enabled":true})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/auvana/campaign/create/", Reply::ok(R"({"campaign_id":"C1"})"));
    std::vector<std::string> args = {"--request-id=123", "--objective-type=WEB_CONVERSIONS", "--campaign-name=c"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = env.run(create(args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");  // a given request id is not announced
    EXPECT_EQ(r.out, "{\n  \"campaign_id\": \"C1\"\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/auvana/campaign/create/");
    EXPECT_EQ(req.header("Access-Token"), kTestToken);
    EXPECT_EQ(req.body, head + c.middle);
  }
}

TEST(AuvanaCampaignCreate, HumanModeConfirmsAndSummarises) {
  ApiEnv env;
  env.server().on("/auvana/campaign/create/",
                  Reply::ok(R"({"campaign_id":"C1","campaign_name":"launch","operation_status":"DISABLE",)"
                            R"("objective_type":"APP_PROMOTION","budget":1500000,"budget_mode":"BUDGET_MODE_DAY"})"));
  auto r = env.run(create({"--human", "--request-id=9", "--objective-type=APP_PROMOTION", "--campaign-name=launch"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "campaign created: C1\n");
  EXPECT_EQ(r.out, "C1  launch  status=DISABLE  objective=APP_PROMOTION  budget=1.5e+06  budget_mode=BUDGET_MODE_DAY\n");
}

TEST(AuvanaCampaignCreate, LocalChecksComeAfterTheRequestIDAndSendNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--dry-run"}, "Error: objective_type is required (APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION)\n"},
      {{"--objective-type=LEAD_GENERATION"}, "Error: campaign_name is required\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(create(c.args));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::string id = announcedID(r.err);
    ASSERT_FALSE(id.empty()) << r.err;
    EXPECT_EQ(r.err, announcement(id) + c.error);
    EXPECT_TRUE(env.server().requests().empty());
  }
  ApiEnv env;
  auto r = env.run(create({"--objective-type=APP_PROMOTION", "--campaign-name=x"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, kGuard);  // no request id made before the guard
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AuvanaCampaignCreate, AnswerOfTheWrongShapeFailsEvenInJSONMode) {
  ApiEnv env;
  env.server().on("/auvana/campaign/create/", Reply::ok(R"({"campaign_id":"C1","budget":"20"})"));
  auto r = env.run(create({"--request-id=1", "--objective-type=APP_PROMOTION", "--campaign-name=x"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

TEST(AuvanaCampaignCreate, PlatformErrorIsReported) {
  ApiEnv env;
  env.server().on("/auvana/campaign/create/", Reply::apiError(40002, "budget too low"));
  auto r = env.run(create({"--request-id=1", "--objective-type=APP_PROMOTION", "--campaign-name=x", "--budget=1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"budget too low\" request_id=rid-1\n");
}

// ---- update -----------------------------------------------------------------------------

TEST(AuvanaCampaignUpdate, SendsOnlyTheFieldsThatAreSet) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const Case cases[] = {
      {{"--campaign-id=C1"}, R"({"advertiser_id":"1234567890","campaign_id":"C1"})"},
      {{"--campaign-id=C1", "--budget=0"}, R"({"advertiser_id":"1234567890","campaign_id":"C1"})"},
      {{"--campaign-id=C1", "--po-number=P1", "--budget=50", "--campaign-name=n", "--budget-auto-adjust-strategy=UNSET"},
       R"({"advertiser_id":"1234567890","campaign_id":"C1","campaign_name":"n","budget_auto_adjust_strategy":"UNSET",)"
       R"("budget":50,"po_number":"P1"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/auvana/campaign/update/", Reply::ok(R"({"campaign_id":"C1"})"));
    auto r = env.run(update(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"campaign_id\": \"C1\"\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.path, "/auvana/campaign/update/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(AuvanaCampaignUpdate, HumanDryRunAndChecks) {
  ApiEnv env;
  env.server().on("/auvana/campaign/update/",
                  Reply::ok(R"({"campaign_id":"C1","campaign_name":"n","operation_status":"ENABLE","budget":20.5,)"
                            R"("budget_mode":"BUDGET_MODE_TOTAL","modify_time":"2026-05-01 10:00:00"})"));
  auto r = env.run(update({"--human", "--campaign-id=C1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "campaign updated: C1\n");
  EXPECT_EQ(r.out, "C1  n  status=ENABLE  budget=20.5  budget_mode=BUDGET_MODE_TOTAL  modify=2026-05-01 10:00:00\n");

  ApiEnv dry;
  r = dry.run(update({"--campaign-id=C1", "--campaign-name=<n>", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C1\",\n"
                   "  \"campaign_name\": \"\\u003cn\\u003e\"\n}\n");
  EXPECT_TRUE(dry.server().requests().empty());

  ApiEnv bad;
  r = bad.run(update({"--campaign-id=", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: campaign_id is required\n");
  r = bad.run(update({"--campaign-name=x"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("campaign-id"), std::string::npos) << r.err;
  EXPECT_TRUE(bad.server().requests().empty());
}

// ---- list -------------------------------------------------------------------------------

TEST(AuvanaCampaignList, QueryHoldsOnlyWhatWasGiven) {
  struct Case {
    std::vector<std::string> args;
    std::multimap<std::string, std::string> query;
  };
  const Case cases[] = {
      {{}, {{"advertiser_id", "1234567890"}}},
      {{"--campaign-name="}, {{"advertiser_id", "1234567890"}}},
      {{"--campaign-ids=1,2", "--primary-status=STATUS_ALL", "--fields=campaign_id", "--fields=campaign_name",
        "--page=2", "--page-size=50"},
       {{"advertiser_id", "1234567890"},
        {"fields", R"(["campaign_id","campaign_name"])"},
        {"filtering", R"({"campaign_ids":["1","2"],"primary_status":"STATUS_ALL"})"},
        {"page", "2"},
        {"page_size", "50"}}},
      {{"--creation-filter-start-time=2026-01-01 00:00:00", "--sales-destination=APP"},
       {{"advertiser_id", "1234567890"},
        {"filtering", R"({"sales_destination":"APP","creation_filter_start_time":"2026-01-01 00:00:00"})"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/auvana/campaign/get/", Reply::ok(R"({"list":[],"page_info":{"page":1}})"));
    auto r = env.run(list(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": [],\n  \"page_info\": {\n    \"page\": 1\n  }\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/auvana/campaign/get/");
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(AuvanaCampaignList, HumanLinesAndPagingOnStdout) {
  ApiEnv env;
  const std::string longName(40, 'n');
  env.server().on("/auvana/campaign/get/",
                  Reply::ok(R"({"list":[{"campaign_id":"C1","campaign_name":"short","operation_status":"ENABLE","objective_type":"APP_PROMOTION"},)"
                            R"({"campaign_id":"C2","campaign_name":")" + longName + R"(","operation_status":"DISABLE"}],)"
                            R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(list({"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "C1  short" + std::string(25, ' ') + "  status=ENABLE  objective=APP_PROMOTION\n"
                   "C2  " + std::string(29, 'n') + "…  status=DISABLE  objective=\n"
                   "page 1/1  total 2\n");

  env.server().on("/auvana/campaign/get/", Reply::ok(R"({"list":[]})"));
  r = env.run(list({"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "page 0/0  total 0\n");
}

TEST(AuvanaCampaignList, NeedsAnAdvertiser) {
  ApiEnv env;
  auto r = env.run(list({}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, kGuard);
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- status update ----------------------------------------------------------------------

TEST(AuvanaCampaignStatusUpdate, SendsAllIdsAndReportsPerItemErrors) {
  ApiEnv env;
  env.server().on("/auvana/campaign/status/update/",
                  Reply::ok(R"({"campaign_list":[{"campaign_id":"1","status":"DISABLE"}],)"
                            R"("error_list":[{"campaign_id":"2","error_message":"deleted"}]})"));
  auto r = env.run(status({"--human", "--campaign-id=1", "--campaign-id=2,3", "--operation-status=DISABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "OK  1  status=DISABLE\n");
  EXPECT_EQ(r.err, "ERR  2  deleted\n");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/auvana/campaign/status/update/");
  EXPECT_EQ(req.body, R"({"advertiser_id":"1234567890","campaign_ids":["1","2","3"],"operation_status":"DISABLE"})");

  r = env.run(status({"--campaign-id=1", "--operation-status=DISABLE", "--postback-window-mode=POSTBACK_WINDOW_MODE1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"campaign_list\": [", 0), 0u) << r.out;
  EXPECT_EQ(env.server().requests().back().body,
            R"({"advertiser_id":"1234567890","campaign_ids":["1"],"operation_status":"DISABLE","postback_window_mode":"POSTBACK_WINDOW_MODE1"})");
}

TEST(AuvanaCampaignStatusUpdate, DryRunAndChecks) {
  ApiEnv env;
  auto r = env.run(status({"--campaign-id=1", "--operation-status=ENABLE", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_ids\": [\n    \"1\"\n  ],\n"
                   "  \"operation_status\": \"ENABLE\"\n}\n");

  runRefusals(status({}), {
      {{"--campaign-id=", "--operation-status=ENABLE", "--dry-run"}, "campaign_ids is required (1-20)"},
      {{"--campaign-id=1", "--operation-status="}, "operation_status is required (DELETE / DISABLE / ENABLE)"},
  });
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
