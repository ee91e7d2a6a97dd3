/*
 * Tests the campaign copy task commands: create, which merges a --body JSON object (or stdin when
 * given "-") with flags into a POST body, and check, which sends a GET carrying advertiser_id and
 * task_id. Each table goes through runCommandCases, whose last argument holds the defaults: the
 * command prefix, the default reply and the path that reply answers. A case overrides args, the
 * expected request, stdout, stderr, exit status, reply, stdin or environment. The dry-run and
 * local-failure cases give no .sent, matching the comments that say nothing is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Expected create bodies list keys in sorted order even when --body gives them in another order.
// In every case here advertiser_id is 1234567890, even when the body carried another value such as
// "111".
Sent create(std::string body) {
  return Sent{.method = "POST", .path = "/campaign/copy/task/create/", .body = std::move(body)};
}

// Merge order is body first, then flags, then defaults: a missing --operation-status becomes
// DISABLE with kDisableNote, and a missing --request-id is generated and announced on stderr. The
// error cases fix the order of steps. The empty QUAZEL_ADVERTISER_ID case fails with
// kAdvertiserGuard alone, so that check runs before any id is made. The --body=[1] case still
// prints the announcement and note, so the body is parsed after the defaults are set. The missing
// campaign_id check fails a dry run too, so it runs before the dry-run print.
TEST(CampaignCopyTaskCreate, BodyFlagsDryRunAndHumanMode) {
  // Every case's args are appended to the prefix, and cases without .reply get a task_id T1 with
  // an empty error list.
  runCommandCases(
      {
          // Body values are replaced by the generated id and DISABLE.
          {.args = {"--body",
                    R"({"campaign_id":"C1","request_id":"old","operation_status":"ENABLE","advertiser_id":"111","deep_copy_mode":"DEFAULT"})"},
           .sent = create(R"({"advertiser_id":"1234567890","campaign_id":"C1","deep_copy_mode":"DEFAULT",)"
                          R"("operation_status":"DISABLE","request_id":"{rid}"})"),
           .out = "{\n  \"task_id\": \"T1\",\n  \"adgroup_error_list\": []\n}\n",
           .err = announcement("{rid}") + kDisableNote},
          // Flags win over the body and are sent as given.
          {.args = {"--body", R"({"campaign_id":"C1"})", "--campaign-id", "C2", "--request-id", "R7", "--operation-status",
                    "ENABLE"},
           .sent = create(R"({"advertiser_id":"1234567890","campaign_id":"C2","operation_status":"ENABLE","request_id":"R7"})"),
           .out = "{\n  \"task_id\": \"T1\",\n  \"adgroup_error_list\": []\n}\n"},
          // The dry run prints the merged body and sends nothing.
          {.args = {"--campaign-id=C5", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C5\",\n"
                  "  \"operation_status\": \"DISABLE\",\n  \"request_id\": \"{rid}\"\n}\n",
           .err = announcement("{rid}") + kDisableNote + "DRY RUN: not calling Quazel. Body that would be sent:\n"},
          // The body may come from stdin.
          {.args = {"--body=-", "--request-id=R", "--operation-status=DISABLE"},
           .sent = create(R"({"advertiser_id":"1234567890","campaign_id":"S","operation_status":"DISABLE","request_id":"R"})"),
           .out = "{\n  \"task_id\": \"T1\",\n  \"adgroup_error_list\": []\n}\n",
           .stdin_text = R"({"campaign_id":"S"})"},
          // Human mode shows the task id, or the adgroup errors.
          {.args = {"--human", "--campaign-id=C", "--request-id=R", "--operation-status=ENABLE"},
           .sent = create(R"({"advertiser_id":"1234567890","campaign_id":"C","operation_status":"ENABLE","request_id":"R"})"),
           .out = "T42\n",
           .err = "copy task created: task_id=T42\n",
           .reply = Reply::ok(R"({"task_id":"T42"})")},
          {.args = {"--human", "--campaign-id=C", "--request-id=R", "--operation-status=ENABLE"},
           .sent = create(R"({"advertiser_id":"1234567890","campaign_id":"C","operation_status":"ENABLE","request_id":"R"})"),
           .out = "  G1  bad bid\n  G2  no ads\n",
           .err = "no task_id generated; adgroup_error_list:\n",
           .reply = Reply::ok(R"({"task_id":"","adgroup_error_list":[{"adgroup_id":"G1","error_message":"bad bid"},)"
                              R"({"adgroup_id":"G2","error_message":"no ads"}]})")},
          {.args = {"--campaign-id=C", "--request-id=R", "--operation-status=ENABLE"},
           .sent = create(R"({"advertiser_id":"1234567890","campaign_id":"C","operation_status":"ENABLE","request_id":"R"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"not allowlisted\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "not allowlisted")},
          // Local failures send nothing.
          {.args = {"--request-id=R", "--operation-status=DISABLE"},
           .status = 1,
           .err = "Error: missing required fields: [campaign_id]\n"},
          {.args = {"--request-id=R", "--operation-status=DISABLE", "--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [campaign_id]\n"},
          {.args = {"--body=[1]", "--campaign-id=C"},
           .status = 1,
           .err = announcement("{rid}") + kDisableNote +
                  "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type "
                  "map[string]interface {}\n"},
          // The guard comes before the body: no request id is made.
          {.args = {"--campaign-id=C"}, .status = 1, .err = kAdvertiserGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"campaign", "copy", "task", "create"},
       .reply = Reply::ok(R"({"task_id":"T1","adgroup_error_list":[]})"),
       .reply_path = "/campaign/copy/task/create/"});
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

// No prefix is set, so each case spells out the full command, and "--human" is also accepted
// before the subcommand words. JSON mode passes unknown reply keys such as "extra" through. With
// kFullCheck the counts print as success/total, for example success_ad_count 2 of total_ad_count 3
// gives "ads: 2/3". The error lists go to stderr, indented by depth (campaign, adgroup, ad). The
// smart creative error "x" shows in neither stream. An empty --task-id= gives a different error
// than an absent flag.
TEST(CampaignCopyTaskCheck, JsonAndHumanLayoutsAndFailures) {
  // The check GET must carry exactly these two query values.
  const Sent check{.method = "GET",
                   .path = "/campaign/copy/task/check/",
                   .query = std::map<std::string, std::string>{{"advertiser_id", kTestAdvertiser}, {"task_id", "T1"}}};
  // The third-to-last case passes "" as the request id to apiError, and its expected message ends
  // without request_id. A string where int64 total_ad_count is wanted gives a decode error and
  // exit status 1.
  runCommandCases(
      {
          {.args = {"campaign", "copy", "task", "check", "--task-id", "T1"},
           .sent = check,
           .out = "{\n  \"task_status\": \"RUNNING\",\n  \"extra\": 1\n}\n",
           .reply = Reply::ok(R"({"task_status":"RUNNING","extra":1})")},
          // The human layout splits results (stdout) and errors (stderr).
          {.args = {"campaign", "copy", "task", "check", "--task-id", "T1", "--human"},
           .sent = check,
           .out = "status=SUCCESS\n"
                  "  ads: 2/3  smart_creative_adgroups: 0/1\n"
                  "  campaign: C9  Copy of C1\n"
                  "  adgroup G1  AG one  ad_status=PARTIAL  ads=2/3  smart_creative=true\n"
                  "    ad A1  ad one  ok=true\n"
                  "    ad A2  ad two  ok=false\n",
           .err = "  campaign_error: ce1\n"
                  "    adgroup_error: ge1\n"
                  "      ad_error: ae1\n"
                  "      ad_error: ae2\n",
           .reply = Reply::ok(kFullCheck)},
          {.args = {"--human", "campaign", "copy", "task", "check", "--task-id", "T1"},
           .sent = check,
           .out = "status=PROCESSING\n",
           .reply = Reply::ok(R"({"task_status":"PROCESSING"})")},
          // Failures before and after the request.
          {.args = {"campaign", "copy", "task", "check", "--task-id="},
           .status = 1,
           .err = "Error: task_id is required\n"},
          {.args = {"campaign", "copy", "task", "check"},
           .status = 1,
           .err = "Error: required flag(s) \"task-id\" not set\n"},
          {.args = {"campaign", "copy", "task", "check", "--task-id=T1"},
           .sent = check,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"no such task\"\n",
           .reply = Reply::apiError(40002, "no such task", "")},
          {.args = {"campaign", "copy", "task", "check", "--task-id=T1"},
           .sent = check,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "CopyTaskCheckInfo.task_info.total_ad_count of type int64\n",
           .reply = Reply::ok(R"({"task_info":{"total_ad_count":"3"}})")},
      },
      {.reply_path = "/campaign/copy/task/check/"});
}

}  // namespace QZ_TU
