#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cmd/creative/creative_test_util.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::creative;

// ---- ads-preview create ----------------------------------------------------------------

const std::vector<std::string> kPreview = {"creative", "ads-preview", "create"};

TEST(CreativeAdsPreviewCreate, MergesOverridesAndPrintsData) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--preview-type=AD", R"(--body={"preview_type":"CARD","advertiser_id":"999","ad_id":"1"})"},
       R"({"ad_id":"1","advertiser_id":")" + kAdv + R"(","preview_type":"AD"})"},
      {{R"(--body={"preview_type":"CARD","card_id":"c1"})"},
       R"({"advertiser_id":")" + kAdv + R"(","card_id":"c1","preview_type":"CARD"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/ads_preview/create/", Reply::ok(R"({"preview_link":"https://p/1","extra":1})"));
    auto r = env.run(cmd(kPreview, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"preview_link\": \"https://p/1\",\n  \"extra\": 1\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/creative/ads_preview/create/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(CreativeAdsPreviewCreate, HumanLayout) {
  ApiEnv env;
  env.server().on("/creative/ads_preview/create/",
                  Reply::ok(R"({"preview_link":"https://p/1","iframe":"<iframe/>",
                    "tips":[{"placement":"PLACEMENT_QZ","messages":["too long","blurry"]},{"placement":"P2"}]})"));
  auto r = env.run({"creative", "ads-preview", "create", "--human", "--preview-type=AD", R"(--body={"ad_id":"1"})"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "preview_link: https://p/1\n  tip[PLACEMENT_QZ]: [too long blurry]\n  tip[P2]: []\n");
  EXPECT_EQ(r.err, "preview created\n");
}

TEST(CreativeAdsPreviewCreate, LocalChecks) {
  expectLocalFailures(kPreview, {
      {{}, "Error: missing required fields: [preview_type]\n"},
      {{"--dry-run"}, "Error: missing required fields: [preview_type]\n"},
      {{"--body=[1]", "--preview-type=AD"}, "Error: body is not a JSON object: …"},
      {{"--body={}", "--body-from-file=x.json"}, "Error: --body and --body-from-file are mutually exclusive\n"},
      {{"--body=-", "--body-from-file=x.json"}, "Error: --body=- and --body-from-file are mutually exclusive\n"},
  });
}

TEST(CreativeAdsPreviewCreate, DryRunPrintsSortedMergedBody) {
  ApiEnv env;
  auto r = env.run({"creative", "ads-preview", "create", "--dry-run", "--preview-type=AD", "--body=-"},
                   R"({"z":1,"ad_id":"12345678901234567890123"})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"ad_id\": \"12345678901234567890123\",\n  \"advertiser_id\": \"" + kAdv +
                       "\",\n  \"preview_type\": \"AD\",\n  \"z\": 1\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(CreativeAdsPreviewCreate, PlatformError) {
  ApiEnv env;
  env.server().on("/creative/ads_preview/create/", Reply::apiError(40100, "no such ad"));
  auto r = env.run({"creative", "ads-preview", "create", "--preview-type=AD"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"no such ad\" request_id=rid-1\n");
}

// ---- portfolio create --------------------------------------------------------------------

const std::vector<std::string> kCreate = {"creative", "portfolio", "create"};

TEST(CreativePortfolioCreate, BodyFromFileBothModes) {
  ApiEnv env;
  const auto file = env.dir().file("card.json", R"({"portfolio_content":[{"card_type":"IMAGE"}],
      "creative_portfolio_type":"CARD","advertiser_id":"1"})");
  env.server().on("/creative/portfolio/create/", Reply::ok(R"({"creative_portfolio_id":"777"})"));
  auto r = env.run(cmd(kCreate, {"--body-from-file=" + file}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"creative_portfolio_id\": \"777\"\n}\n");
  EXPECT_EQ(env.server().only().body, R"({"advertiser_id":")" + kAdv +
                                          R"(","creative_portfolio_type":"CARD","portfolio_content":[{"card_type":"IMAGE"}]})");

  r = env.run(cmd(kCreate, {"--body-from-file", file, "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "777\n");
  EXPECT_EQ(r.err, "creative_portfolio created: 777\n");
}

TEST(CreativePortfolioCreate, LocalChecksAndDryRun) {
  expectLocalFailures(kCreate, {
      {{}, "Error: missing required fields: [portfolio_content]\n"},
      {{R"(--body={"portfolio_content":[]})", "--dry-run"}, "Error: missing required fields: [portfolio_content]\n"},
      {{"--body=null"}, "Error: missing required fields: [portfolio_content]\n"},
      {{"--body={"}, "Error: body is not a JSON object: …"},
  });
  ApiEnv env;
  auto r = env.run(cmd(kCreate, {"--dry-run", "--body=-"}), R"({"portfolio_content":[{"b":1,"a":"<x>"}]})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv +
                       "\",\n  \"portfolio_content\": [\n    {\n      \"a\": \"\\u003cx\\u003e\",\n      \"b\": 1\n"
                       "    }\n  ]\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- portfolio get -----------------------------------------------------------------------

TEST(CreativePortfolioGet, QueryAndBothModes) {
  ApiEnv env;
  env.server().on("/creative/portfolio/get/", Reply::ok(R"({"creative_portfolio_id":"p1","creative_portfolio_type":"CARD",
      "portfolio_content":[{"card_type":"IMAGE","image_id":"i1","title":"T","badge_show_time":3},
                           {"gesture_type":"SWIPE"}],"unknown":{"k":1}})"));
  auto r = env.run({"creative", "portfolio", "get", "--creative-portfolio-id=p1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"unknown\": {\n    \"k\": 1\n  }"), std::string::npos) << r.out;
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.raw_query, "advertiser_id=" + kAdv + "&creative_portfolio_id=p1");

  r = env.run({"creative", "portfolio", "get", "--creative-portfolio-id=p1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id=p1  type=CARD  contents=2\n"
            "  [0] card_type=IMAGE gesture_type= image_id=i1 title=T\n"
            "  [1] card_type= gesture_type=SWIPE image_id= title=\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/creative/portfolio/get/", Reply::ok(R"({"creative_portfolio_id":"p2","creative_portfolio_type":"CTA"})"));
  r = env.run({"creative", "portfolio", "get", "--creative-portfolio-id=p2", "--human"});
  EXPECT_EQ(r.out, "id=p2  type=CTA  contents=0\n");
}

TEST(CreativePortfolioGet, ChecksAndStrictDecode) {
  expectLocalFailures({"creative", "portfolio", "get"}, {
      {{"--creative-portfolio-id="}, "Error: creative_portfolio_id is required\n"},
  });
  ApiEnv env;
  auto r = env.run({"creative", "portfolio", "get"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("creative-portfolio-id"), std::string::npos) << r.err;
  for (const char* mode : {"--human=false", "--human"}) {
    env.server().on("/creative/portfolio/get/", Reply::ok(R"({"portfolio_content":[{"badge_show_time":"3"}]})"));
    r = env.run({"creative", "portfolio", "get", "--creative-portfolio-id=p1", mode});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal string into Go struct field", 0), 0u) << r.err;
  }
}

// ---- portfolio list ----------------------------------------------------------------------

TEST(CreativePortfolioList, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> want;
  };
  const std::vector<Case> cases = {
      {{}, {{"advertiser_id", kTestAdvertiser}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}},
      {{"--creative-portfolio-types=CARD,DOWNLOAD_CARD"},
       {{"filtering", R"({"creative_portfolio_types":["CARD","DOWNLOAD_CARD"]})"}}},
      {{"--creative-portfolio-ids=1", "--creative-portfolio-types=CARD"},
       {{"filtering", R"({"creative_portfolio_types":["CARD"],"creative_portfolio_ids":["1"]})"}}},
      {{"--page=0", "--page-size=0"}, {{"page", ""}, {"page_size", ""}}},
      {{"--page=-1", "--page-size=500"}, {{"page", ""}, {"page_size", "500"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/portfolio/list/", Reply::ok(R"({"creative_portfolios":[]})"));
    auto r = env.run(cmd({"creative", "portfolio", "list"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"creative_portfolios\": []\n}\n");
    auto req = env.server().only();
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(CreativePortfolioList, HumanLayoutPadsWithoutCutting) {
  ApiEnv env;
  env.server().on("/creative/portfolio/list/", Reply::ok(R"({"creative_portfolios":[
      {"creative_portfolio_id":"123","creative_portfolio_type":"CARD","creative_portfolio_preview_url":"https://x"},
      {"creative_portfolio_id":"123456789012345678901","creative_portfolio_type":"LIVE_REMINDER_COUNTDOWN_STICKER"}],
    "page_info":{"page":2,"page_size":2,"total_number":5,"total_page":3}})"));
  auto r = env.run({"creative", "portfolio", "list", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id=123                   type=CARD                       preview=https://x\n"
            "id=123456789012345678901  type=LIVE_REMINDER_COUNTDOWN_STICKER  preview=\n");
  EXPECT_EQ(r.err, "page 2/3 (total=5, page_size=2)\n");
}

// ---- portfolio delete --------------------------------------------------------------------

const std::vector<std::string> kDelete = {"creative", "portfolio", "delete"};

TEST(CreativePortfolioDelete, BodyBothModesAndDryRun) {
  ApiEnv env;
  env.server().on("/creative/portfolio/delete/", Reply::ok(R"({})"));
  auto r = env.run(cmd(kDelete, {"--creative-portfolio-ids=1,2"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"advertiser_id":")" + kAdv + R"(","creative_portfolio_ids":["1","2"]})");

  env.server().on("/creative/portfolio/delete/", Reply::ok(R"({"deleted":["1"]})"));
  r = env.run(cmd(kDelete, {"--creative-portfolio-ids=1,2,3", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "deleted 3 portfolio(s)\n");

  ApiEnv dry;
  r = dry.run(cmd(kDelete, {"--creative-portfolio-ids=1,2", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"creative_portfolio_ids\": [\n    \"1\",\n    \"2\"\n  ]\n}\n");
  EXPECT_TRUE(dry.server().requests().empty());
}

TEST(CreativePortfolioDelete, LocalChecksAndPlatformError) {
  expectLocalFailures(kDelete, {
      {{"--creative-portfolio-ids="}, "Error: creative_portfolio_ids is required (1-100 IDs)\n"},
      {{"--creative-portfolio-ids=", "--dry-run"}, "Error: creative_portfolio_ids is required (1-100 IDs)\n"},
  });
  ApiEnv env;
  env.server().on("/creative/portfolio/delete/", Reply::apiError(40003, "invalid id", "r-3"));
  auto r = env.run(cmd(kDelete, {"--creative-portfolio-ids=9"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40003 message=\"invalid id\" request_id=r-3\n");
}

}  // namespace QZ_TU
