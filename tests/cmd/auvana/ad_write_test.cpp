// auvana ad create / update / status-update / material-status-update / appeal.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

Sent post(const std::string& path, std::string body) {
  return Sent{.method = "POST", .path = path, .body = std::move(body)};
}

// ---- create -----------------------------------------------------------------------------

TEST(AuvanaAdCreate, DefaultsToDisableAddsNoRequestIDAndChecksTheBody) {
  const std::string path = "/auvana/ad/create/";
  const std::string g1 =
      R"({"adgroup_id":"G1","advertiser_id":"1234567890","creative_list":[{}],"operation_status":"DISABLE"})";
  runCommandCases(
      {
          {.args = {"--body={\"creative_list\":[{\"x\":1}],\"operation_status\":\"ENABLE\",\"adgroup_id\":\"G0\"}"},
           .sent = post(path, R"({"adgroup_id":"G0","advertiser_id":"1234567890","creative_list":[{"x":1}],)"
                              R"("operation_status":"DISABLE"})"),
           .out = "{\n  \"auvana_ad_id\": \"A1\"\n}\n",
           .err = kDisableNote},
          {.args = {"--body={\"creative_list\":[{}]}", "--operation-status=ENABLE", "--adgroup-id=G1"},
           .sent = post(path, R"({"adgroup_id":"G1","advertiser_id":"1234567890","creative_list":[{}],"operation_status":"ENABLE"})"),
           .out = "{\n  \"auvana_ad_id\": \"A1\"\n}\n"},
          {.args = {"--body={\"creative_list\":[{}]}", "--adgroup-id=5", "--dry-run"},
           .out = "{\n  \"adgroup_id\": \"5\",\n  \"advertiser_id\": \"1234567890\",\n  \"creative_list\": [\n"
                  "    {}\n  ],\n  \"operation_status\": \"DISABLE\"\n}\n",
           .err = kDisableNote + kBanner},
          {.args = {R"(--body={"creative_list":[{}]})", "--dry-run"},
           .status = 1,
           .err = kDisableNote + "Error: missing required fields: [adgroup_id]\n"},
          {.args = {R"(--body={"adgroup_id":"5","creative_list":[]})", "--dry-run"},
           .status = 1,
           .err = kDisableNote + "Error: missing required fields: [creative_list]\n"},
          {.args = {R"(--body={"adgroup_id":"5","creative_list":{"a":1}})", "--dry-run"},
           .status = 1,
           .err = kDisableNote + "Error: creative_list must be a JSON array\n"},
          {.args = {R"(--body={"adgroup_id":"5","creative_list":"x"})", "--dry-run"},
           .status = 1,
           .err = kDisableNote + "Error: creative_list must be a JSON array\n"},
          {.args = {"--body={}"}, .status = 1, .err = kGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          // Human mode confirms on stderr; a platform error is reported.
          {.args = {"--human", "--body={\"creative_list\":[{}]}", "--adgroup-id=G1", "--operation-status=DISABLE"},
           .sent = post(path, g1),
           .out = "A1  n  status=DISABLE  adgroup=G1\n",
           .err = "ad created: A1\n",
           .reply = Reply::ok(R"({"auvana_ad_id":"A1","ad_name":"n","operation_status":"DISABLE","adgroup_id":"G1"})")},
          {.args = {"--body={\"creative_list\":[{}]}", "--adgroup-id=G1", "--operation-status=DISABLE"},
           .sent = post(path, g1),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"Non-Flarix Ads are no longer supported\" "
                  "request_id=rid-1\n",
           .reply = Reply::apiError(40002, "Non-Flarix Ads are no longer supported")},
      },
      {.prefix = {"auvana", "ad", "create"}, .reply = Reply::ok(R"({"auvana_ad_id":"A1"})"), .reply_path = path});
}

// ---- update -----------------------------------------------------------------------------

TEST(AuvanaAdUpdate, MergesAdIDAndKeepsBodyStatus) {
  const std::string path = "/auvana/ad/update/";
  runCommandCases(
      {
          {.args = {"--body={\"auvana_ad_id\":\"1\",\"ad_name\":\"x\",\"operation_status\":\"ENABLE\"}",
                    "--auvana-ad-id=9", "--human"},
           .sent = post(path, R"({"ad_name":"x","advertiser_id":"1234567890","auvana_ad_id":"9","operation_status":"ENABLE"})"),
           .out = "9  x  status=ENABLE  adgroup=G  campaign=C  modify=t\n",
           .err = "ad updated: 9\n"},
          {.args = {"--body={\"ad_name\":\"x\"}", "--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [auvana_ad_id]\n"},
          {.args = {"--auvana-ad-id=9", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"9\"\n}\n",
           .err = kBanner},
      },
      {.prefix = {"auvana", "ad", "update"},
       .reply = Reply::ok(R"({"auvana_ad_id":"9","ad_name":"x","operation_status":"ENABLE","adgroup_id":"G",)"
                          R"("campaign_id":"C","modify_time":"t"})"),
       .reply_path = path});
}

// ---- typed writes -----------------------------------------------------------------------

TEST(AuvanaAdTypedWrites, SendRecordsAndPrintTheirAnswers) {
  const std::string status = "/auvana/ad/status/update/", material = "/auvana/ad/material_status/update/",
                    appeal = "/auvana/ad/appeal/";
  const std::string statusBody = R"({"advertiser_id":"1234567890","auvana_ad_ids":["A1","A2"],"operation_status":"DISABLE"})";
  const std::string materialBody =
      R"({"advertiser_id":"1234567890","auvana_ad_id":"A","ad_material_ids":["M1","M2"],"operation_status":"DISABLE"})";
  const std::string materialEnableBody =
      R"({"advertiser_id":"1234567890","auvana_ad_id":"A","ad_material_ids":["M1"],"operation_status":"ENABLE"})";
  const std::string appealBody = R"({"advertiser_id":"1234567890","auvana_ad_id":"A"})";
  const std::string appealFullBody =
      R"({"advertiser_id":"1234567890","auvana_ad_id":"A","appeal_reason":"not violating policy",)"
      R"("attachment_list":["https://x/1?a=1\u0026b=2","u2"]})";
  const Reply statusAnswer = Reply::ok(R"({"auvana_ad_ids":["A1","A2"],"status":"DISABLE"})");
  const Reply materialAnswer =
      Reply::ok(R"({"auvana_ad_id":"A","ad_material_ids":["M1","M2"],"operation_status":"DISABLE"})");
  const Reply materialEnableAnswer =
      Reply::ok(R"({"auvana_ad_id":"A","ad_material_ids":["M1"],"material_status":"ENABLE","operation_status":"X"})");
  const Reply appealFullAnswer = Reply::ok(R"({"appeal_id":"P"})");
  runCommandCases(
      {
          {.args = {"status-update", "--ad-ids=A1,A2", "--operation-status=DISABLE", "--human"},
           .sent = post(status, statusBody),
           .out = "status=DISABLE\nA1\nA2\n",
           .reply = statusAnswer},
          {.args = {"status-update", "--ad-ids=A1,A2", "--operation-status=DISABLE"},
           .sent = post(status, statusBody),
           .out = "{\n  \"auvana_ad_ids\": [\n    \"A1\",\n    \"A2\"\n  ],\n  \"status\": \"DISABLE\"\n}\n",
           .reply = statusAnswer},
          {.args = {"material-status-update", "--ad-id=A", "--material-ids=M1,M2", "--operation-status=DISABLE", "--human"},
           .sent = post(material, materialBody),
           .out = "ad=A  status=DISABLE\nM1\nM2\n",
           .reply = materialAnswer},
          {.args = {"material-status-update", "--ad-id=A", "--material-ids=M1,M2", "--operation-status=DISABLE"},
           .sent = post(material, materialBody),
           .out = "{\n  \"auvana_ad_id\": \"A\",\n  \"ad_material_ids\": [\n    \"M1\",\n    \"M2\"\n  ],\n"
                  "  \"operation_status\": \"DISABLE\"\n}\n",
           .reply = materialAnswer},
          {.args = {"material-status-update", "--ad-id=A", "--material-ids=M1", "--operation-status=ENABLE", "--human"},
           .sent = post(material, materialEnableBody),
           .out = "ad=A  status=ENABLE\nM1\n",
           .reply = materialEnableAnswer},
          {.args = {"material-status-update", "--ad-id=A", "--material-ids=M1", "--operation-status=ENABLE"},
           .sent = post(material, materialEnableBody),
           .out = "{\n  \"auvana_ad_id\": \"A\",\n  \"ad_material_ids\": [\n    \"M1\"\n  ],\n"
                  "  \"material_status\": \"ENABLE\",\n"
                  "  \"operation_status\": \"X\"\n}\n",
           .reply = materialEnableAnswer},
          {.args = {"appeal", "--ad-id=A", "--human"},
           .sent = post(appeal, appealBody),
           .out = "appeal submitted for ad=A\n"},
          {.args = {"appeal", "--ad-id=A"}, .sent = post(appeal, appealBody), .out = "{}\n"},
          {.args = {"appeal", "--ad-id=A", "--appeal-reason=not violating policy", "--attachment=https://x/1?a=1&b=2",
                    "--attachment=u2", "--human"},
           .sent = post(appeal, appealFullBody),
           .out = "appeal submitted for ad=A\n",
           .reply = appealFullAnswer},
          {.args = {"appeal", "--ad-id=A", "--appeal-reason=not violating policy", "--attachment=https://x/1?a=1&b=2",
                    "--attachment=u2"},
           .sent = post(appeal, appealFullBody),
           .out = "{\n  \"appeal_id\": \"P\"\n}\n",
           .reply = appealFullAnswer},
          // The appeal's answer must be an object.
          {.args = {"appeal", "--ad-id=A"},
           .sent = post(appeal, appealBody),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go value of type AdAppealResponse\n",
           .reply = Reply::ok("[1]")},
      },
      {.prefix = {"auvana", "ad"}, .reply = Reply::ok("{}")});
}

// Dry runs print the record unchecked; the real run checks it and sends nothing.
TEST(AuvanaAdTypedWrites, DryRunsPrintUncheckedRecordsRealRunsCheckThem) {
  runCommandCases({
      {.args = {"status-update", "--ad-ids=", "--operation-status=DELETE", "--dry-run"},
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_ids\": [],\n"
              "  \"operation_status\": \"DELETE\"\n}\n",
       .err = kBanner},
      {.args = {"status-update", "--ad-ids=", "--operation-status=DELETE"},
       .status = 1,
       .err = "Error: auvana_ad_ids is required (max 20)\n"},
      {.args = {"status-update", "--ad-ids=A", "--operation-status=", "--dry-run"},
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_ids\": [\n    \"A\"\n  ],\n"
              "  \"operation_status\": \"\"\n}\n",
       .err = kBanner},
      {.args = {"status-update", "--ad-ids=A", "--operation-status="},
       .status = 1,
       .err = "Error: operation_status is required (DISABLE / ENABLE / DELETE)\n"},
      {.args = {"material-status-update", "--ad-id=", "--material-ids=M", "--operation-status=ENABLE", "--dry-run"},
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"\",\n  \"ad_material_ids\": [\n"
              "    \"M\"\n  ],\n"
              "  \"operation_status\": \"ENABLE\"\n}\n",
       .err = kBanner},
      {.args = {"material-status-update", "--ad-id=", "--material-ids=M", "--operation-status=ENABLE"},
       .status = 1,
       .err = "Error: auvana_ad_id is required\n"},
      {.args = {"material-status-update", "--ad-id=A", "--material-ids=", "--operation-status=ENABLE", "--dry-run"},
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"A\",\n  \"ad_material_ids\": [],\n"
              "  \"operation_status\": \"ENABLE\"\n}\n",
       .err = kBanner},
      {.args = {"material-status-update", "--ad-id=A", "--material-ids=", "--operation-status=ENABLE"},
       .status = 1,
       .err = "Error: ad_material_ids is required (max 20)\n"},
      {.args = {"material-status-update", "--ad-id=A", "--material-ids=M", "--operation-status=", "--dry-run"},
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"A\",\n  \"ad_material_ids\": [\n"
              "    \"M\"\n  ],\n"
              "  \"operation_status\": \"\"\n}\n",
       .err = kBanner},
      {.args = {"material-status-update", "--ad-id=A", "--material-ids=M", "--operation-status="},
       .status = 1,
       .err = "Error: operation_status is required (DISABLE / ENABLE)\n"},
      {.args = {"appeal", "--ad-id=", "--dry-run"},
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"\"\n}\n",
       .err = kBanner},
      {.args = {"appeal", "--ad-id="}, .status = 1, .err = "Error: auvana_ad_id is required\n"},
  }, {.prefix = {"auvana", "ad"}});
}

}  // namespace QZ_TU
