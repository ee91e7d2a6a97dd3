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

// ---- asset share -------------------------------------------------------------------------

const std::vector<std::string> kShare = {"creative", "asset", "share"};

TEST(CreativeAssetShare, BodyFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--material-id=m1,m2", "--shared-advertiser-id=a1"},
       R"({"advertiser_id":")" + kAdv + R"(","material_ids":["m1","m2"],"shared_advertiser_ids":["a1"]})"},
      {{"--asset-type=IMAGE", "--material-id=m1", "--shared-advertiser-id=a1", "--shared-advertiser-id=a2"},
       R"({"advertiser_id":")" + kAdv + R"(","asset_type":"IMAGE","material_ids":["m1"],"shared_advertiser_ids":["a1","a2"]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/asset/share/", Reply::ok(R"({"failed_infos":{}})"));
    auto r = env.run(cmd(kShare, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"failed_infos\": {}\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/creative/asset/share/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(CreativeAssetShare, HumanReportsFailuresOrSuccess) {
  ApiEnv env;
  env.server().on("/creative/asset/share/", Reply::ok(R"({"failed_infos":{"a1":["m1","m2"]}})"));
  auto r = env.run(cmd(kShare, {"--material-id=m1,m2", "--shared-advertiser-id=a1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "advertiser=a1  failed_material_ids=[m1 m2]\n");
  EXPECT_EQ(r.err, "1 advertiser(s) had failures (likely duplicate names)\n");

  env.server().on("/creative/asset/share/", Reply::ok(R"({})"));
  r = env.run(cmd(kShare, {"--material-id=m1", "--shared-advertiser-id=a1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "all assets shared successfully\n");
}

TEST(CreativeAssetShare, LocalChecksDryRunAndPlatformError) {
  expectLocalFailures(kShare, {
      {{"--material-id=", "--shared-advertiser-id=a1"}, "Error: material_ids is required (1-20)\n"},
      {{"--material-id=m1", "--shared-advertiser-id=", "--dry-run"}, "Error: shared_advertiser_ids is required (1-10)\n"},
  });
  ApiEnv env;
  auto r = env.run(cmd(kShare, {"--material-id=m1", "--shared-advertiser-id=a1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv +
                       "\",\n  \"material_ids\": [\n    \"m1\"\n  ],\n  \"shared_advertiser_ids\": [\n    \"a1\"\n  ]\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/creative/asset/share/", Reply::apiError(40010, "not owner"));
  r = env.run(cmd(kShare, {"--material-id=m1", "--shared-advertiser-id=a1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40010 message=\"not owner\" request_id=rid-1\n");
}

// ---- asset delete ------------------------------------------------------------------------

const std::vector<std::string> kAssetDelete = {"creative", "asset", "delete"};

TEST(CreativeAssetDelete, BodyAndBothModes) {
  ApiEnv env;
  env.server().on("/creative/asset/delete/", Reply::ok(R"({"failed_video_ids":[],"failed_image_ids":[]})"));
  auto r = env.run(cmd(kAssetDelete, {"--image-id=i1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"failed_video_ids\": [],\n  \"failed_image_ids\": []\n}\n");
  EXPECT_EQ(env.server().only().body, R"({"advertiser_id":")" + kAdv + R"(","image_ids":["i1"]})");

  r = env.run(cmd(kAssetDelete, {"--video-id=v1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "all assets deleted successfully\n");

  env.server().on("/creative/asset/delete/", Reply::ok(R"({"failed_video_ids":["v1","v2"],"failed_image_ids":["i1"]})"));
  r = env.run(cmd(kAssetDelete, {"--video-id=v1,v2", "--image-id=i1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "failed_video_ids: [v1 v2]\nfailed_image_ids: [i1]\n");
  EXPECT_EQ(r.err, "");
}

TEST(CreativeAssetDelete, LocalCheckAndDryRun) {
  expectLocalFailures(kAssetDelete, {
      {{}, "Error: at least one of video_ids or image_ids must be provided\n"},
      {{"--dry-run"}, "Error: at least one of video_ids or image_ids must be provided\n"},
  });
  ApiEnv env;
  auto r = env.run(cmd(kAssetDelete, {"--video-id=v1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"video_ids\": [\n    \"v1\"\n  ]\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- auto-message create -----------------------------------------------------------------

const std::vector<std::string> kAMCreate = {"creative", "auto-message", "create"};

TEST(CreativeAutoMessageCreate, PairsQuestionsAndAnswersByPosition) {
  ApiEnv env;
  env.server().on("/creative/auto_message/create/", Reply::ok(R"({"auto_message_id":"am1"})"));
  const std::vector<std::string> args = {"--title=Spring", "--content=Hi & welcome", "--question=Q1", "--answer=A1",
                                         "--question=Q2", "--answer=A2"};
  auto r = env.run(cmd(kAMCreate, args));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"auto_message_id\": \"am1\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/creative/auto_message/create/");
  EXPECT_EQ(req.body, R"({"advertiser_id":")" + kAdv +
                          R"(","auto_message_type":"WELCOME_MESSAGE","welcome_message":{"title":"Spring","content":"Hi \u0026 welcome",)"
                          R"("suggested_questions":[{"question":"Q1","answer":"A1"},{"question":"Q2","answer":"A2"}]}})");

  auto h = cmd(kAMCreate, args);
  h.push_back("--human");
  r = env.run(h);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "am1\n");
  EXPECT_EQ(r.err, "auto_message created: am1 (title=Spring)\n");
}

TEST(CreativeAutoMessageCreate, LocalChecks) {
  const std::string q70(70, 'q'), q71(71, 'q'), a501(501, 'a');
  std::string euro100;
  for (int i = 0; i < 100; ++i) euro100 += "€";
  auto with = [&](std::vector<std::string> extra, std::vector<std::string> head = {"--title=T", "--content=C"}) {
    head.insert(head.end(), extra.begin(), extra.end());
    return head;
  };
  expectLocalFailures(kAMCreate, {
      {with({"--question=a", "--question=b", "--answer=x"}), "Error: --question and --answer counts must match (got 2 Qs, 1 As)\n"},
      {with({"--question=a,b", "--answer=x"}), "Error: --question and --answer counts must match (got 2 Qs, 1 As)\n"},
      {with({"--question=", "--answer="}), "Error: at least one --question + --answer pair is required\n"},
      {with({"--question=a,b,c,d", "--answer=1,2,3,4"}), "Error: welcome_message.suggested_questions count 1-3, got 4\n"},
      {with({"--question=" + q71, "--answer=x"}), "Error: welcome_message.suggested_questions[0].question max 70 chars, got 71\n"},
      {with({"--question=a,b", "--answer=x", "--answer=" + a501}), "Error: welcome_message.suggested_questions[1].answer max 500 chars, got 501\n"},
      {with({"--question=a", "--answer=x"}, {"--title=T", "--content=" + euro100}), "Error: welcome_message.content max 200 chars, got 300\n"},
      {with({"--question=a", "--answer=x"}, {"--title=", "--content=C"}), "Error: welcome_message.title is required\n"},
      {with({"--question=a", "--answer=x"}, {"--title=T", "--content="}), "Error: welcome_message.content is required\n"},
      {with({"--question=a", "--answer=x", "--auto-message-type=OTHER"}), "Error: auto_message_type \"OTHER\" invalid; only WELCOME_MESSAGE supported\n"},
      {with({"--question=a", "--answer=x", "--auto-message-type=", "--dry-run"}), "Error: auto_message_type is required (only WELCOME_MESSAGE supported)\n"},
  });

  ApiEnv env;  // a 70-byte question passes
  auto r = env.run(cmd(kAMCreate, with({"--question=" + q70, "--answer=x", "--dry-run"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv +
                       "\",\n  \"auto_message_type\": \"WELCOME_MESSAGE\",\n  \"welcome_message\": {\n    \"title\": \"T\",\n"
                       "    \"content\": \"C\",\n    \"suggested_questions\": [\n      {\n        \"question\": \"" + q70 +
                       "\",\n        \"answer\": \"x\"\n      }\n    ]\n  }\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- auto-message list -------------------------------------------------------------------

const std::vector<std::string> kAMList = {"creative", "auto-message", "list"};

TEST(CreativeAutoMessageList, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{}, "advertiser_id=" + kAdv + "&auto_message_type=WELCOME_MESSAGE"},
      {{"--auto-message-id=x", "--page=2", "--page-size=0"},
       "advertiser_id=" + kAdv + "&auto_message_id=x&auto_message_type=WELCOME_MESSAGE&page=2"},
      {{"--page-size=100"}, "advertiser_id=" + kAdv + "&auto_message_type=WELCOME_MESSAGE&page_size=100"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/auto_message/get/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(cmd(kAMList, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.raw_query, c.query);
  }
}

TEST(CreativeAutoMessageList, LocalChecks) {
  expectLocalFailures(kAMList, {
      {{"--page=-1"}, "Error: page must be ≥1, got -1\n"},
      {{"--page-size=101"}, "Error: page_size must be 1-100, got 101\n"},
      {{"--page-size=-2"}, "Error: page_size must be 1-100, got -2\n"},
      {{"--auto-message-type=X"}, "Error: auto_message_type \"X\" invalid; only WELCOME_MESSAGE supported\n"},
  });
}

TEST(CreativeAutoMessageList, HumanLayout) {
  const std::string c50(50, 'c');
  ApiEnv env;
  env.server().on("/creative/auto_message/get/", Reply::ok(R"({"auto_message_list":[
      {"auto_message_id":"am1","audit_status":"APPROVED","create_time":"2025-01-01 00:00:00",
       "welcome_message":{"title":"Hi","content":")" + c50 + R"(d","suggested_questions":[{"question":"q","answer":"a"}]}},
      {"auto_message_id":"am2"}]})"));
  auto r = env.run(cmd(kAMList, {"--auto-message-id=am1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id=am1                   audit=APPROVED   qa=1  Hi  (created 2025-01-01 00:00:00)\n"
            "    content: " + c50 + "…\n"
            "id=am2                   audit=           qa=0    (created )\n");
  EXPECT_EQ(r.err, "shown 2 (no page_info — single-id lookup)\n");

  env.server().on("/creative/auto_message/get/", Reply::ok(R"({"list":[
      {"auto_message_id":"am3","welcome_message":{"title":"T","content":")" + c50 + R"("}}],
      "auto_message_list":[{"auto_message_id":"ignored"}],
      "page_info":{"page":1,"page_size":10,"total_number":25,"total_page":3}})"));
  r = env.run(cmd(kAMList, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "id=am3                   audit=           qa=0  T  (created )\n    content: " + c50 + "\n");
  EXPECT_EQ(r.err, "page 1/3  total 25  shown 1\n");
}

// ---- cta recommend -----------------------------------------------------------------------

const std::vector<std::string> kCta = {"creative", "cta", "recommend"};

TEST(CreativeCtaRecommend, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> want;
  };
  const std::vector<Case> cases = {
      {{}, {{"advertiser_id", kTestAdvertiser}, {"new_version", ""}, {"placements", ""}}},
      {{"--new-version=false", "--asset-type=CTA_NORMAL", "--content-type=LANDING_PAGE"},
       {{"new_version", "false"}, {"asset_type", "CTA_NORMAL"}, {"content_type", "LANDING_PAGE"}}},
      {{"--new-version", "--objective-type=TRAFFIC", "--promotion-type=WEBSITE", "--placements=A,B",
        "--region-code=US", "--ad-text=Buy now", "--language=en", "--app-id=app1", "--optimization-goal=CLICK",
        "--landing-page-url=https://x/?a=1&b=2"},
       {{"new_version", "true"}, {"objective_type", "TRAFFIC"}, {"promotion_type", "WEBSITE"},
        {"placements", R"(["A","B"])"}, {"region_codes", R"(["US"])"}, {"ad_texts", R"(["Buy now"])"},
        {"language", "en"}, {"app_id", "app1"}, {"optimization_goal", "CLICK"},
        {"landing_page_url", "https://x/?a=1&b=2"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/cta/recommend/", Reply::ok(R"({"recommend_assets":[]})"));
    auto r = env.run(cmd(kCta, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"recommend_assets\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(CreativeCtaRecommend, HumanLayoutAndPlatformError) {
  ApiEnv env;
  env.server().on("/creative/cta/recommend/",
                  Reply::ok(R"({"recommend_assets":[{"asset_content":"Shop now","asset_ids":["1","2"]},{"asset_content":"Learn more"}]})"));
  auto r = env.run(cmd(kCta, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Shop now                        ids=[1,2]\n"
            "Learn more                      ids=[]\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/creative/cta/recommend/", Reply::ok(R"({})"));
  r = env.run(cmd(kCta, {"--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "(no recommended CTAs)\n");

  env.server().on("/creative/cta/recommend/", Reply::apiError(40002, "asset_type required"));
  r = env.run(cmd(kCta, {}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"asset_type required\" request_id=rid-1\n");
}

// ---- image edit --------------------------------------------------------------------------

const std::vector<std::string> kEdit = {"creative", "image", "edit"};

TEST(CreativeImageEdit, BodyAndBothModes) {
  ApiEnv env;
  env.server().on("/creative/image/edit/", Reply::ok(R"({"image_id":"new1","width":620,"height":788,"format":"jpeg",
      "size":12345,"image_url":"https://i/1","displayable":true})"));
  auto r = env.run(cmd(kEdit, {"--image-id=img", "--width=620", "--height=788"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"advertiser_id":")" + kAdv + R"(","image_id":"img","width":620,"height":788})");
  EXPECT_EQ(r.out.rfind("{\n  \"image_id\": \"new1\",\n", 0), 0u) << r.out;

  r = env.run(cmd(kEdit, {"--image-id=img", "--edit-method=only_gauss_pad", "--width=1", "--height=2",
                          "--image-name=out", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().body, R"({"advertiser_id":")" + kAdv +
                                                     R"(","image_id":"img","edit_method":"only_gauss_pad","width":1,"height":2,"image_name":"out"})");
  EXPECT_EQ(r.out, "https://i/1\n");
  EXPECT_EQ(r.err, "edited image: new1 (620x788, jpeg, 12345 bytes)\n");
}

TEST(CreativeImageEdit, LocalChecksAndDryRun) {
  expectLocalFailures(kEdit, {
      {{"--image-id=", "--width=1", "--height=1"}, "Error: image_id is required\n"},
      {{"--image-id=i", "--width=0", "--height=1"}, "Error: width is required (>0)\n"},
      {{"--image-id=i", "--width=1", "--height=-1", "--dry-run"}, "Error: height is required (>0)\n"},
  });
  ApiEnv env;
  auto r = env.run(cmd(kEdit, {"--image-id=i", "--width=3", "--height=4", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"image_id\": \"i\",\n  \"width\": 3,\n  \"height\": 4\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
