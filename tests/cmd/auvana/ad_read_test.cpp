// auvana ad list / review-info / preview.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

const std::string kAdv = kTestAdvertiser;

// ---- list -------------------------------------------------------------------------------

TEST(AuvanaAdList, QueryHumanLinesAndChecks) {
  const auto get = [](std::map<std::string, std::string> query) {
    return Sent{.method = "GET", .path = "/auvana/ad/get/", .query = std::move(query)};
  };
  const std::string json = "{\n  \"list\": [],\n  \"page_info\": {\n    \"total_number\": 0\n  }\n}\n";
  runCommandCases(
      {
          // The query holds only what was given.
          {.args = {}, .sent = get({{"advertiser_id", kAdv}}), .out = json},
          {.args = {"--page-size=-5", "--page=0"}, .sent = get({{"advertiser_id", kAdv}}), .out = json},
          {.args = {"--page-size=100", "--page=3"},
           .sent = get({{"advertiser_id", kAdv}, {"page", "3"}, {"page_size", "100"}}),
           .out = json},
          {.args = {"--ad-ids=A,B"},
           .sent = get({{"advertiser_id", kAdv}, {"filtering", R"({"auvana_ad_ids":["A","B"]})"}}),
           .out = json},
          {.args = {"--modified-after=2026-05-01 00:00:00", "--creation-start=s", "--creation-end=e", "--adgroup-ids=G",
                    "--fields=ad_name"},
           .sent = get({{"advertiser_id", kAdv},
                        {"fields", R"(["ad_name"])"},
                        {"filtering", R"({"adgroup_ids":["G"],"creation_filter_start_time":"s","creation_filter_end_time":"e",)"
                                      R"("modified_after":"2026-05-01 00:00:00"})"}}),
           .out = json},
          // Human lines cut names at 30 and end with the page line.
          {.args = {"--human"},
           .sent = get({{"advertiser_id", kAdv}}),
           .out = "A1  short" + std::string(25, ' ') + "  status=ENABLE/AD_STATUS_DELIVERY_OK  adgroup=G  campaign=C\n"
                  "A2  " + std::string(29, 'x') + "…  status=/  adgroup=  campaign=\n"
                  "page 1/1  total 2\n",
           .reply = Reply::ok(R"({"list":[{"auvana_ad_id":"A1","ad_name":"short","operation_status":"ENABLE",)"
                              R"("secondary_status":"AD_STATUS_DELIVERY_OK","adgroup_id":"G","campaign_id":"C"},)"
                              R"({"auvana_ad_id":"A2","ad_name":")" + std::string(31, 'x') + R"("}],)"
                              R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = {"--human"},
           .sent = get({{"advertiser_id", kAdv}}),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"invalid filtering\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "invalid filtering")},
          // Local checks send nothing.
          {.args = {"--page-size=101"},
           .status = 1,
           .err = "Error: page_size max is 100 for /auvana/ad/get/, got 101\n"},
          {.args = {}, .status = 1, .err = "Error: advertiser_id is required\n", .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"auvana", "ad", "list"},
       .reply = Reply::ok(R"({"list":[],"page_info":{"total_number":0}})"),
       .reply_path = "/auvana/ad/get/"});
}

// ---- review-info ------------------------------------------------------------------------

TEST(AuvanaAdReviewInfo, ExtraInfoSettingHoldsOnlyTheGivenFlags) {
  const auto get = [](std::map<std::string, std::string> query) {
    return Sent{.method = "GET", .path = "/auvana/ad/review_info/", .query = std::move(query)};
  };
  const std::string json = "{\n  \"auvana_ad_review_infos\": []\n}\n";
  runCommandCases(
      {
          {.args = {"--ad-ids=A"}, .sent = get({{"advertiser_id", kAdv}, {"auvana_ad_ids", R"(["A"])"}}), .out = json},
          {.args = {"--ad-ids=A", "--include-reject-info=false"},
           .sent = get({{"advertiser_id", kAdv},
                        {"auvana_ad_ids", R"(["A"])"},
                        {"extra_info_setting", R"({"include_reject_info":false})"}}),
           .out = json},
          {.args = {"--ad-ids=A,B", "--include-violation-frame", "--include-reject-info", "--lang=zh"},
           .sent = get({{"advertiser_id", kAdv},
                        {"auvana_ad_ids", R"(["A","B"])"},
                        {"extra_info_setting", R"({"include_reject_info":true,"include_violation_frame":true})"},
                        {"lang", "zh"}}),
           .out = json},
          // Human lines for ads, then for creatives.
          {.args = {"--human", "--ad-ids=A"},
           .sent = get({{"advertiser_id", kAdv}, {"auvana_ad_ids", R"(["A"])"}}),
           .out = "A  review=PART_APPROVED  appeal=NONE  passed=2  rejects=1\nmaterial=M  ad=A  review=REJECTED\n",
           .reply = Reply::ok(R"({"auvana_ad_review_infos":[{"auvana_ad_id":"A","review_status":"PART_APPROVED",)"
                              R"("appeal_status":"NONE","passed_locations":["US","CA"],"reject_info":[{"reasons":["r"]}]}],)"
                              R"("material_review_infos":[{"ad_material_id":"M","auvana_ad_id":"A","review_status":"REJECTED",)"
                              R"("reject_info":[{"violation_frames":[{"type":"t","web_url_list":["u"]}]}]}]})")},
          {.args = {"--ad-ids="}, .status = 1, .err = "Error: auvana_ad_ids is required (max 100)\n"},
      },
      {.prefix = {"auvana", "ad", "review-info"},
       .reply = Reply::ok(R"({"auvana_ad_review_infos":[]})"),
       .reply_path = "/auvana/ad/review_info/"});
}

// ---- preview ----------------------------------------------------------------------------

TEST(AuvanaAdPreview, DryRunBodyAndLinkAndIframe) {
  const auto post = [](std::string body) {
    return Sent{.method = "POST", .path = "/auvana/ad/preview/", .body = std::move(body)};
  };
  runCommandCases(
      {
          // The dry run prints the merged body on one line.
          {.args = {"--preview-type=AD", "--auvana-ad-id=7", "--dry-run"},
           .out = "{\"advertiser_id\":\"123\",\"auvana_ad_id\":\"7\",\"preview_type\":\"AD\"}\n",
           .err = kBanner,
           .env = {{"QUAZEL_ADVERTISER_ID", "123"}}},
          {.args = {"--dry-run"}, .status = 1, .err = "Error: missing required fields: [preview_type]\n"},
          // Human mode splits the link (stdout) from the iframe (stderr).
          {.args = {"--body=-", "--human"},
           .sent = post(R"({"advertiser_id":"1234567890","creative_list":[{"a":"\u003c","b":1}],"preview_type":"ADS_CREATION"})"),
           .out = "https://p/1\n",
           .err = "<iframe/>\n",
           .stdin_text = R"({"preview_type":"ADS_CREATION","creative_list":[{"b":1,"a":"<"}]})"},
          {.args = {"--preview-type=AD", "--auvana-ad-id=7"},
           .sent = post(R"({"advertiser_id":"1234567890","auvana_ad_id":"7","preview_type":"AD"})"),
           .out = "{\n  \"preview_link\": \"https://p/1\",\n  \"iframe\": \"<iframe/>\"\n}\n"},
          {.args = {"--preview-type=AD", "--human"},
           .sent = post(R"({"advertiser_id":"1234567890","preview_type":"AD"})"),
           .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"auvana", "ad", "preview"},
       .reply = Reply::ok(R"({"preview_link":"https://p/1","iframe":"<iframe/>"})"),
       .reply_path = "/auvana/ad/preview/"});
}

}  // namespace QZ_TU
