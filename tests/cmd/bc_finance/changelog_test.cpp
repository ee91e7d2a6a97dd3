#include <gtest/gtest.h>

#include "cmd/bc_finance/finance_test_util.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc_finance;

const std::vector<std::string> kList = {"bc", "changelog", "list", "--bc-id", "B1"};
const std::vector<std::string> kBudget = {"bc", "account-budget-changelog-get", "--bc-id", "B1"};

TEST(BcChangelogList, QueryFromFlags) {
  expectQueries(kList, "/changelog/get/", R"({"changelog_list":[]})",
                {
                    {{}, {{"bc_id", "B1"}, {"filtering", ""}, {"lang", ""}, {"sort_field", ""}, {"sort_type", ""},
                          {"page", ""}, {"page_size", ""}}},
                    {{"--activity-type", "USER"}, {{"filtering", R"({"activity_type":"USER"})"}}},
                    {{"--start-date=2026-01-01", "--end-date=2026-01-31", "--activity-type=ALL"},
                     {{"filtering", R"({"start_date":"2026-01-01","end_date":"2026-01-31","activity_type":"ALL"})"}}},
                    {{"--lang", "xx", "--sort-field", "operation_time", "--sort-type", "ASC"},
                     {{"lang", "xx"}, {"sort_field", "operation_time"}, {"sort_type", "ASC"}}},
                    {{"--page=0", "--page-size=0"}, {{"page", ""}, {"page_size", ""}}},
                    {{"--page=3", "--page-size=50"}, {{"page", "3"}, {"page_size", "50"}}},
                });
  ApiEnv env;
  env.server().on("/changelog/get/", Reply::ok(R"({"changelog_list":[]})"));
  ASSERT_EQ(env.run(kList).status, 0);
  EXPECT_EQ(env.server().only().raw_query, "bc_id=B1");
}

TEST(BcChangelogList, LocalChecks) {
  runRefusals(kList, {
      {{"--start-date", "2026-01-01"}, "filtering.start_date and filtering.end_date must both be set or both be empty"},
      {{"--end-date", "2026-01-01", "--activity-type", "nope"},
       "filtering.start_date and filtering.end_date must both be set or both be empty"},
      {{"--activity-type", "user"}, R"(filtering.activity_type "user" invalid; must be ALL / USER / ACCOUNT / ASSET / BUSINESS)"},
      {{"--sort-field", "time"}, R"(sort_field "time" invalid; only operation_time supported)"},
      {{"--sort-type", "desc"}, R"(sort_type "desc" invalid; must be DESC / ASC)"},
      {{"--page=-1"}, "page must be ≥1, got -1"},
      {{"--page-size=51"}, "page_size must be 1-50, got 51"},
      {{"--page-size=-5"}, "page_size must be 1-50, got -5"},
      {{"--bc-id="}, "bc_id is required"},
  });
}

TEST(BcChangelogList, HumanLayout) {
  ApiEnv env;
  env.server().on("/changelog/get/", Reply::ok(R"({"changelog_list":[
      {"time":"2026-01-02 03:04:05","activity_type":"USER","operator_id":"77","activity_log":"added member x"},
      {"time":"2026-01-03 00:00:00","activity_type":"BUSINESS","operator_id":"78","activity_log":"renamed"}],
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(joined(kList, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "2026-01-02 03:04:05  USER       op=77  added member x\n"
            "2026-01-03 00:00:00  BUSINESS   op=78  renamed\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=10)\n");

  env.server().on("/changelog/get/", Reply::ok(R"({"changelog_list":[],"page_info":{"page":1}})"));
  r = env.run(joined(kList, {"--human"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no changelog entries in the requested window\n");
}

TEST(BcAccountBudgetChangelog, AdvertiserComesFromItsFlagOrTheChain) {
  ApiEnv env;
  env.server().on("/bc/account/budget/changelog/get/", Reply::ok(R"({"changelog_list":[]})"));
  ASSERT_EQ(env.run(kBudget).status, 0);
  EXPECT_EQ(env.server().requests().back().q("advertiser_id"), kTestAdvertiser);
  ASSERT_EQ(env.run(joined(kBudget, {"--advertiser-id", "A9"})).status, 0);
  EXPECT_EQ(env.server().requests().back().q("advertiser_id"), "A9");
  ASSERT_EQ(env.run(joined({"bc", "--advertiser-id=A8", "account-budget-changelog-get"}, {"--bc-id=B1"})).status, 0);
  EXPECT_EQ(env.server().requests().back().q("advertiser_id"), "A8");

  auto r = env.run(kBudget, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  EXPECT_EQ(env.server().requests().size(), 3u);
}

TEST(BcAccountBudgetChangelog, QueryIsNotChecked) {
  expectQueries(kBudget, "/bc/account/budget/changelog/get/", R"({"changelog_list":[]})",
                {
                    {{"--start-date", "2026-01-01"}, {{"bc_id", "B1"}, {"filtering", R"({"start_date":"2026-01-01"})"}}},
                    {{"--page-size", "500", "--page", "2"}, {{"page_size", "500"}, {"page", "2"}, {"filtering", ""}}},
                    {{"--page-size=-1", "--page=-3"}, {{"page_size", ""}, {"page", ""}}},
                });
}

TEST(BcAccountBudgetChangelog, HumanLayout) {
  ApiEnv env;
  env.server().on("/bc/account/budget/changelog/get/", Reply::ok(R"({"changelog_list":[
      {"operation_time":"2026-01-02 03:04:05","activity_type":"INCREASE_BUDGET","previous_budget":100,
       "previous_budget_mode":"DAILY_BUDGET","current_budget":250.5,"current_budget_mode":"DAILY_BUDGET",
       "currency":"USD","operator_id":"9","operator_name":"Ann"}],
      "page_info":{"page":2,"page_size":1,"total_number":5,"total_page":5}})"));
  auto r = env.run(joined(kBudget, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "2026-01-02 03:04:05  INCREASE_BUDGET       DAILY_BUDGET 100.00 -> DAILY_BUDGET 250.50  USD  by Ann (9)\n");
  EXPECT_EQ(r.err, "page 2/5 (total=5, page_size=1)\n");

  env.server().on("/bc/account/budget/changelog/get/", Reply::ok(R"({"changelog_list":null})"));
  r = env.run(joined(kBudget, {"--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no budget changelog entries in the requested window\n");
}

TEST(BcChangelogTask, CreateDryRunAndSend) {
  ApiEnv env;
  auto r = env.run({"bc", "changelog-task", "create", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel\n");
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\"\n}\n");

  r = env.run({"bc", "changelog-task", "create", "--dry-run", "--object-ids", "1,2", "--module=<B&>",
               "--start-time", "2026-01-01 00:00:00"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                       "\",\n  \"start_time\": \"2026-01-01 00:00:00\",\n  \"module\": \"\\u003cB\\u0026\\u003e\",\n"
                       "  \"object_ids\": [\n    \"1\",\n    \"2\"\n  ]\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/changelog/task/create/", Reply::ok(R"({"task_id":"T1"})"));
  r = env.run({"bc", "changelog-task", "create", "--operation-types=CREATE,DELETE", "--advertiser-id=A2", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_id=T1\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"advertiser_id":"A2","operation_types":["CREATE","DELETE"]})");
}

TEST(BcChangelogTask, CheckAndDownloadQuery) {
  for (std::string step : {"check", "download"}) {
    ApiEnv env;
    env.server().on("/changelog/task/" + step + "/", Reply::ok(R"({"status":"PROCESSING"})"));
    auto r = env.run({"bc", "changelog-task", step, "--task-id", "T1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"status\": \"PROCESSING\"\n}\n");
    EXPECT_EQ(env.server().only().raw_query, std::string("advertiser_id=") + kTestAdvertiser + "&task_id=T1");

    r = env.run({"bc", "changelog-task", step, "--task-id="});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: task_id is required\n");
    r = env.run({"bc", "changelog-task", step, "--task-id=T1"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.err, kAdvertiserGuard);
    EXPECT_EQ(env.server().requests().size(), 1u);
  }
  ApiEnv env;
  env.server().on("/changelog/task/check/", Reply::ok(R"({"status":"SUCCESS"})"));
  auto r = env.run({"bc", "changelog-task", "check", "--task-id", "T1", "--human"});
  EXPECT_EQ(r.out, "status=SUCCESS\n");
}

TEST(BcChangelogTask, DownloadHumanByStatus) {
  struct Case {
    std::string data;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {R"({"status":"SUCCESS","changelog":"{'file_data': 'a,b\n1,2', 'file_name': 'x.csv'}"})", 0,
       "{'file_data': 'a,b\n1,2', 'file_name': 'x.csv'}\n", ""},
      {R"({"status":"PROCESSING"})", 0, "", "task not ready (status=PROCESSING); poll 'changelog-task check' until SUCCESS\n"},
      {R"({"status":"success","changelog":"x"})", 0, "",
       "task not ready (status=success); poll 'changelog-task check' until SUCCESS\n"},
      {R"({"status":"FAILED"})", 1, "", "Error: change log task T1 failed (status=FAILED); create a new task\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/changelog/task/download/", Reply::ok(c.data));
    auto r = env.run({"bc", "changelog-task", "download", "--task-id", "T1", "--human"});
    EXPECT_EQ(r.status, c.status) << c.data;
    EXPECT_EQ(r.out, c.out) << c.data;
    EXPECT_EQ(r.err, c.err) << c.data;
  }
  // JSON mode hands the answer over whatever the status.
  ApiEnv env;
  env.server().on("/changelog/task/download/", Reply::ok(R"({"status":"FAILED"})"));
  auto r = env.run({"bc", "changelog-task", "download", "--task-id", "T1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "{\n  \"status\": \"FAILED\"\n}\n");
}

TEST(BcChangelogTask, AnswerWithoutData) {
  ApiEnv env;
  env.server().on("/changelog/task/check/", Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  auto r = env.run({"bc", "changelog-task", "check", "--task-id", "T1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
}

}  // namespace QZ_TU
