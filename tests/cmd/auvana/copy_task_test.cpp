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

TEST(AuvanaCopyTaskCreate, BodyDryRunHumanModeAndChecks) {
  const std::string path = "/auvana/campaign/copy/task/create/";
  // An unsorted body whose nested object is sent as {"a":2,"z":1}, which shows that nested keys
  // are sorted too. Its advertiser "1" and request id "7" are always replaced.
  const std::string body =
      R"({"request_id":"7","campaign_id":"S1","operation_status":"ENABLE","advertiser_id":"1","adgroup_list":[{"z":1,"a":2}]})";
  // This file has no free post helper, so this lambda builds the POST expectations for the
  // copy-task path.
  const auto post = [&](std::string sent) { return Sent{.method = "POST", .path = path, .body = std::move(sent)}; };
  // Without a body, create applies no operation_status default. A body from a file keeps its
  // campaign and status, but its request id is swapped for a generated, announced one. Flags
  // override the campaign and status. In human mode, the task id goes to stdout, and the created
  // line and each adgroup error go to stderr. Giving both --body and --body-from-file fails before
  // anything is sent.
  runCommandCases(
      {
          // A dry run without a body holds the three keys, sorted; no operation_status default here.
          {.args = {"--campaign-id=12345", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"12345\",\n"
                  "  \"request_id\": \"{rid}\"\n}\n",
           .err = announcement("{rid}") + kBanner},
          // The body keeps its campaign and status unless flags are given.
          {.args = {"--body-from-file={dir}/copy.json"},
           .sent = post(R"({"adgroup_list":[{"a":2,"z":1}],"advertiser_id":"1234567890","campaign_id":"S1",)"
                        R"("operation_status":"ENABLE","request_id":"{rid}"})"),
           .out = "{\n  \"task_id\": \"T1\",\n  \"adgroup_error_list\": []\n}\n",
           .err = announcement("{rid}"),
           .setup = [&](ApiEnv& env) { env.dir().file("copy.json", body); }},
          {.args = {"--body=" + body, "--campaign-id=S2", "--operation-status=DISABLE", "--request-id=R9"},
           .sent = post(R"({"adgroup_list":[{"a":2,"z":1}],"advertiser_id":"1234567890","campaign_id":"S2",)"
                        R"("operation_status":"DISABLE","request_id":"R9"})"),
           .out = "{\n  \"task_id\": \"T1\",\n  \"adgroup_error_list\": []\n}\n"},
          // Human mode shows the task and the adgroup errors.
          {.args = {"--human", "--campaign-id=C", "--request-id=R"},
           .sent = post(R"({"advertiser_id":"1234567890","campaign_id":"C","request_id":"R"})"),
           .out = "task_id=T1\n",
           .err = "copy task created: T1\nERR adgroup=G1  bad bid\n",
           .reply = Reply::ok(R"({"task_id":"T1","adgroup_error_list":[{"adgroup_id":"G1","error_message":"bad bid"}]})")},
          {.args = {"--campaign-id=C", "--request-id=R"},
           .sent = post(R"({"advertiser_id":"1234567890","campaign_id":"C","request_id":"R"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"not allowlisted\" request_id=rid-9\n",
           .reply = Reply::apiError(40100, "not allowlisted", "rid-9")},
          // Local failures send nothing.
          {.args = {"--request-id=R", "--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [campaign_id]\n"},
          {.args = {"--body={}", "--body-from-file=x.json"},
           .status = 1,
           .err = "Error: --body and --body-from-file are mutually exclusive\n"},
          {.args = {"--campaign-id=C"}, .status = 1, .err = kGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"auvana", "campaign", "copy-task", "create"},
       .reply = Reply::ok(R"({"task_id":"T1","adgroup_error_list":[]})"),
       .reply_path = path});
}

TEST(AuvanaCopyTaskCheck, SendsAdvertiserAndTaskAndHasAHumanLayout) {
  // One expectation shared by every case that sends a request. The query holds only the advertiser
  // and the task id.
  const Sent get{.method = "GET",
                 .path = "/auvana/campaign/copy/task/check/",
                 .query = std::map<std::string, std::string>{{"advertiser_id", "1234567890"}, {"task_id", "T1"}}};
  // JSON mode passes unknown keys such as "x" through. The human layout prints the success and
  // total ad counts as "2/3" for the task and for each adgroup. Per-ad error lists, such as
  // "hidden", appear in neither stream. Adgroup and campaign errors go to stderr. An empty
  // --task-id= fails before any request is sent.
  runCommandCases(
      {
          {.args = {"--task-id=T1"}, .sent = get, .out = "{\n  \"task_status\": \"RUNNING\",\n  \"x\": [\n    1\n"
                                                         "  ]\n}\n"},
          {.args = {"--human", "--task-id=T1"},
           .sent = get,
           .out = "task_status=RUNNING\n",
           .reply = Reply::ok(R"({"task_status":"RUNNING"})")},
          {.args = {"--human", "--task-id=T1"},
           .sent = get,
           .out = "task_status=SUCCESS\nads: 2/3 copied\nnew campaign: C9  copy\n"
                  "  adgroup G1  g  ads=2/3  ad_status=PARTIAL\n"
                  "    ad A1  a1  success=true\n    ad A2  a2  success=false\n",
           .err = "    adgroup err: e1\n    adgroup err: e2\ncampaign err: ce1\n",
           .reply = Reply::ok(R"({"task_status":"SUCCESS","task_info":{"total_ad_count":3,"success_ad_count":2},)"
                              R"("task_result":{"campaign_id":"C9","campaign_name":"copy","campaign_error_infos":["ce1"],)"
                              R"("adgroup_result_list":[{"adgroup_id":"G1","adgroup_name":"g","total_ad_count":3,)"
                              R"("success_ad_count":2,"adgroup_error_list":["e1","e2"],"ad_status":"PARTIAL",)"
                              R"("ad_result_list":[{"is_success":true,"auvana_ad_id":"A1","ad_name":"a1","ad_error_list":["hidden"]},)"
                              R"({"is_success":false,"auvana_ad_id":"A2","ad_name":"a2"}]}]}})")},
          {.args = {"--task-id="}, .status = 1, .err = "Error: task_id is required\n"},
      },
      {.prefix = {"auvana", "campaign", "copy-task", "check"},
       .reply = Reply::ok(R"({"task_status":"RUNNING","x":[1]})"),
       .reply_path = "/auvana/campaign/copy/task/check/"});
}

}  // namespace QZ_TU
