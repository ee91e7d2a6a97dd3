#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

const std::vector<std::string> kCreate = {"report", "task", "create", "--report-type=BASIC", "--data-level=AUCTION_AD",
                                          "--dimensions=ad_id,stat_time_day"};

TEST(ReportTaskCreate, BodyFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::string adv = std::string(R"({"advertiser_id":")") + kTestAdvertiser + "\"";
  const std::vector<Case> cases = {
      {{"--start-date=2025-01-01", "--end-date=2025-01-07"},
       adv + R"(,"report_type":"BASIC","data_level":"AUCTION_AD","dimensions":["ad_id","stat_time_day"],"start_date":"2025-01-01","end_date":"2025-01-07"})"},
      {{"--query-lifetime", "--end-date=2025-01-07", "--metrics=spend", "--enable-title-translation=false",
        "--advertiser-ids=1,2", "--output-format=CSV_DOWNLOAD"},
       adv + R"(,"advertiser_ids":["1","2"],"report_type":"BASIC","data_level":"AUCTION_AD","dimensions":["ad_id","stat_time_day"],"metrics":["spend"],"end_date":"2025-01-07","query_lifetime":true,"enable_report_title_translation":false,"output_format":"CSV_DOWNLOAD"})"},
      {{"--query-lifetime", "--filter-country-codes=US,GB", "--filter-ad-ids=9", "--filter-campaign-ids=7"},
       adv + R"(,"report_type":"BASIC","data_level":"AUCTION_AD","dimensions":["ad_id","stat_time_day"],"query_lifetime":true,"filtering":[{"field_name":"campaign_ids","filter_type":"IN","filter_value":"[\"7\"]"},{"field_name":"ad_ids","filter_type":"IN","filter_value":"[\"9\"]"},{"field_name":"country_code","filter_type":"IN","filter_value":"[\"US\",\"GB\"]"}]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/report/task/create/", Reply::ok(R"({"task_id":"T1"})"));
    auto r = env.run(with(kCreate, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"task_id\": \"T1\"\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(ReportTaskCreate, LocalChecksInOrder) {
  runCommandCases({
      refused({"report", "task", "create", "--report-type=BASIC", "--dimensions=ad_id", "--advertiser-ids=1,2,3,4,5,6"},
              "advertiser_ids max is 5, got 6"),
      refused({"report", "task", "create", "--report-type=", "--dimensions=ad_id"},
              "report_type is required (BASIC / AUDIENCE / PLAYABLE_MATERIAL / CATALOG)"),
      refused({"report", "task", "create", "--report-type=BASIC", "--dimensions="}, "dimensions is required"),
      refused({"report", "task", "create", "--report-type=BASIC", "--dimensions=ad_id", "--dry-run"},
              "data_level is required when report_type is BASIC / AUDIENCE / CATALOG"),
      refused({"report", "task", "create", "--report-type=basic", "--dimensions=ad_id"},
              "start_date and end_date are required unless query_lifetime=true"),
      refused(with(kCreate, {"--query-lifetime=false", "--start-date=2025-01-01"}),
              "start_date and end_date are required unless query_lifetime=true"),
  });
  runCommandCases(
      {
          refused({"report", "task", "create", "--report-type=BASIC", "--dimensions=ad_id"},
                  "advertiser_id or advertiser_ids is required"),
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

TEST(ReportTaskCreate, DryRunAndHuman) {
  ApiEnv env;
  auto r = env.run(with(kCreate, {"--query-lifetime", "--file-name=a<b", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel\n");
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                       "\",\n  \"report_type\": \"BASIC\",\n  \"data_level\": \"AUCTION_AD\",\n  \"dimensions\": [\n"
                       "    \"ad_id\",\n    \"stat_time_day\"\n  ],\n  \"query_lifetime\": true,\n"
                       "  \"file_name\": \"a\\u003cb\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/report/task/create/", Reply::ok(R"({"task_id":"T9"})"));
  r = env.run(with(kCreate, {"--query-lifetime", "--human"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "task_id=T9\n");
}

TEST(ReportTaskCheckAndCancel, RequestsAndOutputs) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data;
    int status;
    std::string out, err, sent;  // sent: the query (GET) or body (POST)
  };
  const std::string adv = kTestAdvertiser;
  const std::vector<Case> cases = {
      {{"report", "task", "check", "--task-id=T1"}, "/report/task/check/", R"({"status":"SUCCESS"})", 0,
       "{\n  \"status\": \"SUCCESS\"\n}\n", "", "advertiser_id=" + adv + "&task_id=T1"},
      {{"report", "task", "check", "--task-id=T1", "--human"}, "/report/task/check/",
       R"({"status":"FAILED","message":"no data"})", 0, "status=FAILED  message=no data\n", "", "advertiser_id=" + adv + "&task_id=T1"},
      {{"report", "task", "check", "--task-id=T1", "--human"}, "/report/task/check/", R"({"status":"QUEUING"})", 0,
       "status=QUEUING\n", "", "advertiser_id=" + adv + "&task_id=T1"},
      {{"report", "task", "cancel", "--task-id=T1", "--human"}, "/report/task/cancel/", R"({"status":"CANCELED"})", 0,
       "status=CANCELED\n", "", R"({"advertiser_id":")" + adv + R"(","task_id":"T1"})"},
      {{"report", "task", "cancel", "--task-id=T1"}, "/report/task/cancel/", "", 1, "",
       "Error: decode response: unexpected end of JSON input\n", R"({"advertiser_id":")" + adv + R"(","task_id":"T1"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, c.data.empty() ? Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})")
                                           : Reply::ok(c.data));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[2];
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    auto req = env.server().only();
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.method == "GET" ? req.raw_query : req.body, c.sent);
  }
}

TEST(ReportTaskCheckAndCancel, GuardsAndEmptyTaskID) {
  runCommandCases(
      {
          refused({"check", "--task-id=T"}, "advertiser_id is required"),
          refused({"cancel", "--task-id=T", "--dry-run"}, kAdvertiserRequired),
      },
      {.prefix = {"report", "task"}, .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
  runCommandCases(
      {
          refused({"check", "--task-id="}, "task_id is required"),
          refused({"cancel", "--task-id=", "--dry-run"}, "task_id is required"),
      },
      {.prefix = {"report", "task"}});
  ApiEnv env;
  auto r = env.run({"report", "task", "cancel", "--task-id=T<1", "--dry-run"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel\n");
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\",\n  \"task_id\": \"T\\u003c1\"\n}\n");
}

}  // namespace QZ_TU
