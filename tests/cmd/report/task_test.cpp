#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::vector<std::string> kCreate = {
    "report", "task", "create", "--report-type=BASIC", "--data-level=AUCTION_AD", "--dimensions=ad_id,stat_time_day"};

const std::string kCreatePath = "/report/task/create/";

TEST(ReportTaskCreate, BodyFromFlags) {
  const std::string adv = std::string(R"({"advertiser_id":")") + kTestAdvertiser + "\"";
  const std::string out = "{\n  \"task_id\": \"T1\"\n}\n";
  runCommandCases(
      {
          {.args = {"--start-date=2025-01-01", "--end-date=2025-01-07"},
           .sent = jsonPost(
               kCreatePath,
               adv +
                   R"(,"report_type":"BASIC","data_level":"AUCTION_AD","dimensions":["ad_id","stat_time_day"],"start_date":"2025-01-01","end_date":"2025-01-07"})"),
           .out = out},
          {.args = {"--query-lifetime", "--end-date=2025-01-07", "--metrics=spend", "--enable-title-translation=false",
                    "--advertiser-ids=1,2", "--output-format=CSV_DOWNLOAD"},
           .sent = jsonPost(
               kCreatePath,
               adv +
                   R"(,"advertiser_ids":["1","2"],"report_type":"BASIC","data_level":"AUCTION_AD","dimensions":["ad_id","stat_time_day"],"metrics":["spend"],"end_date":"2025-01-07","query_lifetime":true,"enable_report_title_translation":false,"output_format":"CSV_DOWNLOAD"})"),
           .out = out},
          {.args = {"--query-lifetime", "--filter-country-codes=US,GB", "--filter-ad-ids=9", "--filter-campaign-ids=7"},
           .sent = jsonPost(
               kCreatePath,
               adv +
                   R"(,"report_type":"BASIC","data_level":"AUCTION_AD","dimensions":["ad_id","stat_time_day"],"query_lifetime":true,"filtering":[{"field_name":"campaign_ids","filter_type":"IN","filter_value":"[\"7\"]"},{"field_name":"ad_ids","filter_type":"IN","filter_value":"[\"9\"]"},{"field_name":"country_code","filter_type":"IN","filter_value":"[\"US\",\"GB\"]"}]})"),
           .out = out},
      },
      {.prefix = kCreate, .reply = Reply::ok(R"({"task_id":"T1"})"), .reply_path = kCreatePath});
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
  runCommandCases(
      {
          {.args = {"--query-lifetime", "--file-name=a<b", "--dry-run"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"report_type\": \"BASIC\",\n  \"data_level\": \"AUCTION_AD\",\n  \"dimensions\": [\n"
                  "    \"ad_id\",\n    \"stat_time_day\"\n  ],\n  \"query_lifetime\": true,\n"
                  "  \"file_name\": \"a\\u003cb\"\n}\n",
           .err = "DRY RUN: not calling Quazel\n"},
          {.args = {"--query-lifetime", "--human"},
           .sent = jsonPost(
               kCreatePath,
               std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                   R"(","report_type":"BASIC","data_level":"AUCTION_AD","dimensions":["ad_id","stat_time_day"],"query_lifetime":true})"),
           .out = "task_id=T9\n"},
      },
      {.prefix = kCreate, .reply = Reply::ok(R"({"task_id":"T9"})"), .reply_path = kCreatePath});
}

TEST(ReportTaskCheckAndCancel, RequestsAndOutputs) {
  const Sent check = getQuery("/report/task/check/", std::string("advertiser_id=") + kTestAdvertiser + "&task_id=T1");
  runCommandCases(
      {
          {.sent = check, .out = "{\n  \"status\": \"SUCCESS\"\n}\n", .reply = Reply::ok(R"({"status":"SUCCESS"})")},
          {.args = {"--human"},
           .sent = check,
           .out = "status=FAILED  message=no data\n",
           .reply = Reply::ok(R"({"status":"FAILED","message":"no data"})")},
          {.args = {"--human"},
           .sent = check,
           .out = "status=QUEUING\n",
           .reply = Reply::ok(R"({"status":"QUEUING"})")},
      },
      {.prefix = {"report", "task", "check", "--task-id=T1"}});
  const Sent cancel =
      jsonPost("/report/task/cancel/", std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","task_id":"T1"})");
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = cancel,
           .out = "status=CANCELED\n",
           .reply = Reply::ok(R"({"status":"CANCELED"})")},
          {.sent = cancel,
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
      },
      {.prefix = {"report", "task", "cancel", "--task-id=T1"}});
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
          {.args = {"cancel", "--task-id=T<1", "--dry-run"},
           .out =
               std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\",\n  \"task_id\": \"T\\u003c1\"\n}\n",
           .err = "DRY RUN: not calling Quazel\n"},
      },
      {.prefix = {"report", "task"}});
}

}  // namespace QZ_TU
