// auvana ad list / review-info / preview.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

using Query = std::multimap<std::string, std::string>;

std::vector<std::string> ad(const std::string& word, const std::vector<std::string>& args) {
  return cmd({"ad", word}, args);
}

const std::string kAdv = "1234567890";

// ---- list -------------------------------------------------------------------------------

TEST(AuvanaAdList, QueryHoldsOnlyWhatWasGiven) {
  struct Case {
    std::vector<std::string> args;
    Query query;
  };
  const Case cases[] = {
      {{}, {{"advertiser_id", kAdv}}},
      {{"--page-size=-5", "--page=0"}, {{"advertiser_id", kAdv}}},
      {{"--page-size=100", "--page=3"}, {{"advertiser_id", kAdv}, {"page", "3"}, {"page_size", "100"}}},
      {{"--ad-ids=A,B"}, {{"advertiser_id", kAdv}, {"filtering", R"({"auvana_ad_ids":["A","B"]})"}}},
      {{"--modified-after=2026-05-01 00:00:00", "--creation-start=s", "--creation-end=e", "--adgroup-ids=G",
        "--fields=ad_name"},
       {{"advertiser_id", kAdv},
        {"fields", R"(["ad_name"])"},
        {"filtering", R"({"adgroup_ids":["G"],"creation_filter_start_time":"s","creation_filter_end_time":"e",)"
                      R"("modified_after":"2026-05-01 00:00:00"})"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/auvana/ad/get/", Reply::ok(R"({"list":[],"page_info":{"total_number":0}})"));
    auto r = env.run(ad("list", c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": [],\n  \"page_info\": {\n    \"total_number\": 0\n  }\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/auvana/ad/get/");
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(AuvanaAdList, LocalChecksSendNothing) {
  ApiEnv env;
  auto r = env.run(ad("list", {"--page-size=101"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: page_size max is 100 for /auvana/ad/get/, got 101\n");
  r = env.run(ad("list", {}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AuvanaAdList, HumanLinesAndPageLine) {
  ApiEnv env;
  env.server().on("/auvana/ad/get/",
                  Reply::ok(R"({"list":[{"auvana_ad_id":"A1","ad_name":"short","operation_status":"ENABLE",)"
                            R"("secondary_status":"AD_STATUS_DELIVERY_OK","adgroup_id":"G","campaign_id":"C"},)"
                            R"({"auvana_ad_id":"A2","ad_name":")" + std::string(31, 'x') + R"("}],)"
                            R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(ad("list", {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "A1  short" + std::string(25, ' ') + "  status=ENABLE/AD_STATUS_DELIVERY_OK  adgroup=G  campaign=C\n"
                   "A2  " + std::string(29, 'x') + "…  status=/  adgroup=  campaign=\n"
                   "page 1/1  total 2\n");
}

TEST(AuvanaAdReads, PlatformErrorIsReported) {
  ApiEnv env;
  env.server().on("/auvana/ad/get/", Reply::apiError(40001, "invalid filtering"));
  auto r = env.run(ad("list", {"--human"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"invalid filtering\" request_id=rid-1\n");
}

// ---- review-info ------------------------------------------------------------------------

TEST(AuvanaAdReviewInfo, ExtraInfoSettingHoldsOnlyTheGivenFlags) {
  struct Case {
    std::vector<std::string> args;
    Query query;
  };
  const Case cases[] = {
      {{"--ad-ids=A"}, {{"advertiser_id", kAdv}, {"auvana_ad_ids", R"(["A"])"}}},
      {{"--ad-ids=A", "--include-reject-info=false"},
       {{"advertiser_id", kAdv}, {"auvana_ad_ids", R"(["A"])"}, {"extra_info_setting", R"({"include_reject_info":false})"}}},
      {{"--ad-ids=A,B", "--include-violation-frame", "--include-reject-info", "--lang=zh"},
       {{"advertiser_id", kAdv},
        {"auvana_ad_ids", R"(["A","B"])"},
        {"extra_info_setting", R"({"include_reject_info":true,"include_violation_frame":true})"},
        {"lang", "zh"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/auvana/ad/review_info/", Reply::ok(R"({"auvana_ad_review_infos":[]})"));
    auto r = env.run(ad("review-info", c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"auvana_ad_review_infos\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.path, "/auvana/ad/review_info/");
    EXPECT_EQ(req.query, c.query);
  }
}

TEST(AuvanaAdReviewInfo, HumanLinesForAdsThenCreatives) {
  ApiEnv env;
  env.server().on("/auvana/ad/review_info/",
                  Reply::ok(R"({"auvana_ad_review_infos":[{"auvana_ad_id":"A","review_status":"PART_APPROVED",)"
                            R"("appeal_status":"NONE","passed_locations":["US","CA"],"reject_info":[{"reasons":["r"]}]}],)"
                            R"("material_review_infos":[{"ad_material_id":"M","auvana_ad_id":"A","review_status":"REJECTED",)"
                            R"("reject_info":[{"violation_frames":[{"type":"t","web_url_list":["u"]}]}]}]})"));
  auto r = env.run(ad("review-info", {"--human", "--ad-ids=A"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "A  review=PART_APPROVED  appeal=NONE  passed=2  rejects=1\nmaterial=M  ad=A  review=REJECTED\n");
  EXPECT_EQ(r.err, "");

  r = env.run(ad("review-info", {"--ad-ids="}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: auvana_ad_ids is required (max 100)\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

// ---- preview ----------------------------------------------------------------------------

TEST(AuvanaAdPreview, DryRunPrintsTheMergedBodyOnOneLine) {
  ApiEnv env;
  auto r = env.run(ad("preview", {"--preview-type=AD", "--auvana-ad-id=7", "--dry-run"}), "",
                   {{"QUAZEL_ADVERTISER_ID", "123"}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\"advertiser_id\":\"123\",\"auvana_ad_id\":\"7\",\"preview_type\":\"AD\"}\n");

  r = env.run(ad("preview", {"--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: missing required fields: [preview_type]\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AuvanaAdPreview, SendsBodyAndSplitsLinkAndIframe) {
  ApiEnv env;
  env.server().on("/auvana/ad/preview/", Reply::ok(R"({"preview_link":"https://p/1","iframe":"<iframe/>"})"));
  auto r = env.run(ad("preview", {"--body=-", "--human"}),
                   R"({"preview_type":"ADS_CREATION","creative_list":[{"b":1,"a":"<"}]})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "https://p/1\n");
  EXPECT_EQ(r.err, "<iframe/>\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/auvana/ad/preview/");
  EXPECT_EQ(req.body, R"({"advertiser_id":"1234567890","creative_list":[{"a":"\u003c","b":1}],"preview_type":"ADS_CREATION"})");

  r = env.run(ad("preview", {"--preview-type=AD", "--auvana-ad-id=7"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"preview_link\": \"https://p/1\",\n  \"iframe\": \"<iframe/>\"\n}\n");

  env.server().on("/auvana/ad/preview/", Reply::ok(R"({})"));
  r = env.run(ad("preview", {"--preview-type=AD", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

}  // namespace QZ_TU
