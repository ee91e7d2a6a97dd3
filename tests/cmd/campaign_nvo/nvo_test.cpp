// campaign nvo create / update / material-status update / report get / quota get.
#include <gtest/gtest.h>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Printed to stderr before a dry-run body, after kDisableNote when both appear.
const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";
// The full stderr expected when QUAZEL_ADVERTISER_ID is set to "" and no --advertiser-id is given.
const std::string kGuard =
    "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
    "--advertiser-id=...`\n";

// Every required key of a creation body but the advertiser.
const std::string kCreateBody =
    R"({"schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW","budget":20,)"
    R"("media_info_list":[{"video_id":"v"}],"location_ids":["6252001"],"billing_event":"OCPM",)"
    R"("optimization_goal":"CONVERT","promotion_type":"WEBSITE","campaign_name":"n","objective_type":"WEB_CONVERSIONS",)"
    R"("operation_status":"ENABLE","advertiser_id":"1"})";
// The create body after merging kCreateBody: keys sorted, advertiser_id "1" replaced by
// 1234567890, and operation_status taken from status. kCreateBody says ENABLE, yet a run without
// the flag sends DISABLE.
std::string sentCreateBody(const std::string& status) {
  return R"({"advertiser_id":"1234567890","billing_event":"OCPM","budget":20,"campaign_name":"n",)"
         R"("location_ids":["6252001"],"media_info_list":[{"video_id":"v"}],"objective_type":"WEB_CONVERSIONS",)"
         R"("operation_status":")" + status + R"(","optimization_goal":"CONVERT","promotion_type":"WEBSITE",)"
         R"("schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW"})";
}

// Expected POST to path with exactly this body.
Sent post(const std::string& path, std::string body) {
  return Sent{.method = "POST", .path = path, .body = std::move(body)};
}

// ---- create / update --------------------------------------------------------------------

TEST(CampaignNvoCreate, DefaultsToDisableOverTheBodyAndChecksIt) {
  // Without --operation-status the status becomes DISABLE over the body's ENABLE, and kDisableNote
  // is printed. An explicit ENABLE or DISABLE prints no note. A dry run with no body lists all ten
  // missing fields in a fixed order that is not alphabetical, after the note. With "--body=[" and
  // no advertiser only kGuard appears, so the guard runs before the body is parsed. The human
  // layout prints a budget of 20 as 20.00.
  const std::string path = "/campaign/nvo/create/";
  runCommandCases(
      {
          {.args = {"--body=" + kCreateBody},
           .sent = post(path, sentCreateBody("DISABLE")),
           .out = "{\n  \"campaign_id\": \"C1\"\n}\n",
           .err = kDisableNote},
          {.args = {"--body=" + kCreateBody, "--operation-status=ENABLE"},
           .sent = post(path, sentCreateBody("ENABLE")),
           .out = "{\n  \"campaign_id\": \"C1\"\n}\n"},
          {.args = {"--body=" + kCreateBody, "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"billing_event\": \"OCPM\",\n  \"budget\": 20,\n"
                  "  \"campaign_name\": \"n\",\n  \"location_ids\": [\n    \"6252001\"\n  ],\n"
                  "  \"media_info_list\": [\n    {\n      \"video_id\": \"v\"\n    }\n  ],\n"
                  "  \"objective_type\": \"WEB_CONVERSIONS\",\n  \"operation_status\": \"DISABLE\",\n"
                  "  \"optimization_goal\": \"CONVERT\",\n  \"promotion_type\": \"WEBSITE\",\n"
                  "  \"schedule_start_time\": \"2026-06-01 00:00:00\",\n  \"schedule_type\": \"SCHEDULE_FROM_NOW\"\n"
                  "}\n",
           .err = kDisableNote + kBanner},
          {.args = {"--dry-run"},
           .status = 1,
           .err = kDisableNote +
                  "Error: missing required fields: [objective_type campaign_name promotion_type optimization_goal "
                  "billing_event location_ids media_info_list budget schedule_type schedule_start_time]\n"},
          {.args = {"--body=["}, .status = 1, .err = kGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--human", "--body=" + kCreateBody, "--operation-status=DISABLE"},
           .sent = post(path, sentCreateBody("DISABLE")),
           .out = "C1  n  status=DISABLE  objective=WEB_CONVERSIONS  promo=WEBSITE  budget=20.00\n",
           .err = "Auvana campaign created: C1\n",
           .reply = Reply::ok(R"({"campaign_id":"C1","campaign_name":"n","operation_status":"DISABLE",)"
                              R"("objective_type":"WEB_CONVERSIONS","promotion_type":"WEBSITE","budget":20})")},
          {.args = {"--body=" + kCreateBody, "--operation-status=DISABLE"},
           .sent = post(path, sentCreateBody("DISABLE")),
           .status = 1,
           .err = "Error: quazel api error: code=40700 message=\"quota exceeded\" request_id=rid-1\n",
           .reply = Reply::apiError(40700, "quota exceeded")},
      },
      {.prefix = {"campaign", "nvo", "create"}, .reply = Reply::ok(R"({"campaign_id":"C1"})"), .reply_path = path});
}

// --campaign-id=C2 wins over the body's C1, and operation_status is sent only when the body has
// it, with no DISABLE default or note. campaign_id is the only required field, and the check fails
// dry runs too.
TEST(CampaignNvoUpdate, MergesCampaignIDAndChecksIt) {
  const std::string path = "/campaign/nvo/update/";
  runCommandCases(
      {
          {.args = {"--body={\"campaign_id\":\"C1\",\"operation_status\":\"ENABLE\"}", "--campaign-id=C2"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_id":"C2","operation_status":"ENABLE"})"),
           .out = "{\n  \"campaign_id\": \"C2\"\n}\n"},
          {.args = {"--body={\"budget\":1}", "--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [campaign_id]\n"},
          {.args = {"--body={\"campaign_id\":\"C1\"}", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C1\"\n}\n",
           .err = kBanner},
          {.args = {"--human", "--campaign-id=C1"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_id":"C1"})"),
           .out = "C1  n  status=DISABLE  objective=WEB_CONVERSIONS  promo=WEBSITE  budget=20.00\n",
           .err = "Auvana campaign updated: C1\n",
           .reply = Reply::ok(R"({"campaign_id":"C1","campaign_name":"n","operation_status":"DISABLE",)"
                              R"("objective_type":"WEB_CONVERSIONS","promotion_type":"WEBSITE","budget":20})")},
      },
      {.prefix = {"campaign", "nvo", "update"}, .reply = Reply::ok(R"({"campaign_id":"C2"})"), .reply_path = path});
}

// ---- material-status update -------------------------------------------------------------

TEST(CampaignNvoMaterialStatusUpdate, SendsRecordPrintsMaterialsAndChecksOnlyRealRuns) {
  // Unlike the merged create and update bodies, the keys stay in the order campaign_id,
  // ad_material_ids, material_status after advertiser_id.
  const Sent sent = post("/campaign/nvo/material_status/update/",
                         R"({"advertiser_id":"1234567890","campaign_id":"C1","ad_material_ids":["M1","M2"],)"
                         R"("material_status":"DISABLE"})");
  // Repeated --ad-material-id flags build the list in the order given.
  const std::vector<std::string> args = {"--campaign-id=C1", "--ad-material-id=M1", "--ad-material-id=M2",
                                         "--material-status=DISABLE"};
  // The JSON output echoes the reply, which has no advertiser_id, and --human prints a header with
  // the material count, then one id per line. The dry run prints "C&1" as given and an empty id
  // list, while the same empty values fail a real run. Each failing case leaves only one field
  // empty.
  runCommandCases(
      {
          {.args = args, .sent = sent, .out = "{\n  \"campaign_id\": \"C1\",\n  \"ad_material_ids\": [\n    \"M1\",\n"
                                              "    \"M2\"\n  ],\n  \"material_status\": \"DISABLE\"\n}\n"},
          {.args = with(args, {"--human"}), .sent = sent, .out = "campaign=C1  status=DISABLE  materials=2\nM1\nM2\n"},
          // The dry run prints the record unchecked; the real run checks it.
          {.args = {"--campaign-id=C&1", "--ad-material-id=", "--material-status=ENABLE", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C&1\",\n  \"ad_material_ids\": [],\n"
                  "  \"material_status\": \"ENABLE\"\n}\n",
           .err = kBanner},
          {.args = {"--campaign-id=", "--ad-material-id=M", "--material-status=ENABLE"},
           .status = 1,
           .err = "Error: campaign_id is required\n"},
          {.args = {"--campaign-id=C", "--ad-material-id=", "--material-status=ENABLE"},
           .status = 1,
           .err = "Error: ad_material_ids is required (1-20)\n"},
          {.args = {"--campaign-id=C", "--ad-material-id=M", "--material-status="},
           .status = 1,
           .err = "Error: material_status is required (ENABLE or DISABLE)\n"},
      },
      {.prefix = {"campaign", "nvo", "material-status", "update"},
       .reply = Reply::ok(R"({"campaign_id":"C1","ad_material_ids":["M1","M2"],"material_status":"DISABLE"})"),
       .reply_path = "/campaign/nvo/material_status/update/"});
}

// ---- report get -------------------------------------------------------------------------

TEST(CampaignNvoReportGet, OptionalBooleansOnlyWhenGivenHumanRowsAndChecks) {
  const std::string adv = kTestAdvertiser;
  // Builds the expected report GET; the query map must hold exactly the listed keys.
  const auto get = [](std::map<std::string, std::string> query) {
    return Sent{.method = "GET", .path = "/campaign/nvo/report/get/", .query = std::move(query)};
  };
  // Without the boolean flags, neither query_lifetime nor is_include_removed_material is sent.
  const Sent video = get({{"advertiser_id", adv}, {"campaign_ids", R"(["C1"])"}, {"material_type", "NVO_VIDEO"}});
  // --query-lifetime=false is still sent as "false", and the bare --include-removed sends
  // is_include_removed_material=true. "C1,C2" and repeated --metric values become JSON arrays.
  // Human rows print metrics sorted by key: string "12.50" stays as given, 1500000 prints as
  // 1.5e+06 and 0.00001 as 1e-05, and a missing catalog prints empty. An empty list prints only
  // "no rows returned", with no paging line, even though page_info is present.
  runCommandCases(
      {
          {.args = {"--campaign-id=C1", "--material-type=NVO_VIDEO"}, .sent = video, .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--campaign-id=C1,C2", "--material-type=NVO_AD_TEXT", "--query-lifetime=false", "--include-removed",
                    "--metric=spend", "--metric=clicks", "--start-date=2026-01-01", "--end-date=2026-01-31", "--page=2",
                    "--page-size=100"},
           .sent = get({{"advertiser_id", adv},
                        {"campaign_ids", R"(["C1","C2"])"},
                        {"end_date", "2026-01-31"},
                        {"is_include_removed_material", "true"},
                        {"material_type", "NVO_AD_TEXT"},
                        {"metrics", R"(["spend","clicks"])"},
                        {"page", "2"},
                        {"page_size", "100"},
                        {"query_lifetime", "false"},
                        {"start_date", "2026-01-01"}}),
           .out = "{\n  \"list\": []\n}\n"},
          // Human rows, the paging line and the hint for no rows.
          {.args = {"--human", "--campaign-id=C1", "--material-type=NVO_VIDEO"},
           .sent = video,
           .out = "material=M1  campaign=C1  catalog=  metrics=map[ctr:1e-05 impressions:1.5e+06 spend:12.50]\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[{"dimensions":{"material_id":"M1","campaign_id":"C1"},)"
                              R"("metrics":{"spend":"12.50","impressions":1500000,"ctr":0.00001}}],)"
                              R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = {"--human", "--campaign-id=C1", "--material-type=NVO_VIDEO"},
           .sent = video,
           .err = "no rows returned\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
          // Empty values are refused.
          {.args = {"--campaign-id=", "--material-type=NVO_VIDEO"},
           .status = 1,
           .err = "Error: campaign_ids is required (size 1)\n"},
          {.args = {"--campaign-id=C", "--material-type="}, .status = 1, .err = "Error: material_type is required\n"},
      },
      {.prefix = {"campaign", "nvo", "report", "get"},
       .reply = Reply::ok(R"({"list":[]})"),
       .reply_path = "/campaign/nvo/report/get/"});
}

// ---- quota get --------------------------------------------------------------------------

TEST(CampaignNvoQuotaGet, JsonAndHumanWithExhaustedNote) {
  // The quota GET must carry only advertiser_id.
  const Sent get{.method = "GET",
                 .path = "/campaign/nvo/quota/get/",
                 .query = std::map<std::string, std::string>{{"advertiser_id", "1234567890"}}};
  // The human layout prints used/total, then used_campaign_ids when the reply has them (U1 over
  // A1), otherwise active_campaign_ids. A reply with neither list prints just the quota line. The
  // exhausted note appears at 3/3 but not at 0/0.
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = get,
           .out = "quota: used=3 total=3\nU1\n",
           .err = "quota exhausted; pause an active Auvana Campaign with /campaign/status/update/ to free quota\n",
           .reply = Reply::ok(R"({"total_quota":3,"used_quota":3,"used_campaign_ids":["U1"],"active_campaign_ids":["A1"]})")},
          {.args = {"--human"},
           .sent = get,
           .out = "quota: used=0 total=0\nA1\nA2\n",
           .reply = Reply::ok(R"({"total_quota":0,"used_quota":0,"active_campaign_ids":["A1","A2"]})")},
          {.args = {"--human"},
           .sent = get,
           .out = "quota: used=1 total=5\n",
           .reply = Reply::ok(R"({"total_quota":5,"used_quota":1})")},
          {.args = {}, .sent = get, .out = "{\n  \"total_quota\": 3,\n  \"used_quota\": 1\n}\n"},
          {.args = {}, .status = 1, .err = kGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"campaign", "nvo", "quota", "get"},
       .reply = Reply::ok(R"({"total_quota":3,"used_quota":1})"),
       .reply_path = "/campaign/nvo/quota/get/"});
}

}  // namespace QZ_TU
