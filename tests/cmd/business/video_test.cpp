// business video publish / list / settings / recommend and business publish status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> cmd(std::vector<std::string> words, const std::vector<std::string>& more) {
  words.insert(words.begin(), "business");
  words.push_back("--qz-access-token=user-tok");
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

TEST(BusinessVideoPublish, BodyMergeEnsuresPostInfoAndChecks) {
  struct Case {
    std::vector<std::string> args;
    std::string sent;  // "" when refused
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"--body={\"video_url\":\"https://v\"}", "--business-id=B"},
       R"({"business_id":"B","post_info":{},"video_url":"https://v"})", ""},
      {{"--body={\"video_url\":\"v\",\"business_id\":\"body\",\"post_info\":\"\"}", "--business-id="},
       R"({"business_id":"body","post_info":"","video_url":"v"})", ""},
      {{"--body={\"post_info\":[],\"x\":\"<&>\"}", "--business-id=B", "--video-url=v"},
       R"({"business_id":"B","post_info":[],"video_url":"v","x":"\u003c\u0026\u003e"})", ""},
      {{"--body={\"video_url\":\"v\",\"post_info\":null}"}, "",
       "Error: missing required fields: [business_id post_info]\n"},
      {{"--body={\"business_id\":\"B\"}"}, "", "Error: missing required fields: [video_url]\n"},
      {{"--body=[1]"}, "",
       "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}\n"},
  };
  for (const auto& c : cases) {
    for (bool dry : {false, true}) {
      ApiEnv env;
      env.server().on("/business/video/publish/", Reply::ok(R"({"share_id":"sh-1"})"));
      auto args = cmd({"video", "publish"}, c.args);
      if (dry) args.push_back("--dry-run");
      auto r = env.run(args);
      if (c.sent.empty()) {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(env.server().requests().empty());
        continue;
      }
      ASSERT_EQ(r.status, 0) << r.err;
      if (dry) {
        EXPECT_EQ(r.err, kBodyBanner);
        EXPECT_TRUE(env.server().requests().empty());
        continue;
      }
      auto req = env.server().only();
      EXPECT_EQ(req.body, c.sent);
      EXPECT_EQ(req.header("Access-Token"), "user-tok");
      EXPECT_EQ(r.out, "{\n  \"share_id\": \"sh-1\"\n}\n");
    }
  }
}

TEST(BusinessVideoPublish, DryRunOutputAndHumanMode) {
  ApiEnv env;
  auto r = env.run(cmd({"video", "publish"}, {"--business-id=B", "--video-url=v", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"B\",\n  \"post_info\": {},\n  \"video_url\": \"v\"\n}\n");

  env.server().on("/business/video/publish/", Reply::ok(R"({"share_id":"sh-1"})"));
  r = env.run(cmd({"video", "publish"}, {"--business-id=B", "--video-url=v", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "publish task started: share_id=sh-1 (poll status via 'qzcli business publish status')\n");
  EXPECT_EQ(r.out, "sh-1\n");
}

TEST(BusinessVideo, ReadQueries) {
  struct Case {
    std::vector<std::string> words, args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{"video", "list"}, {"--business-id=B", "--cursor=-5", "--max-count=0"}, "business_id=B"},
      {{"video", "list"}, {"--business-id=B", "--ad-post-only=false"},
       "business_id=B&filters=%7B%22ad_post_only%22%3Afalse%7D"},
      {{"video", "list"}, {"--business-id=B", "--video-ids=1,2", "--fields=item_id", "--cursor=9", "--max-count=20"},
       "business_id=B&cursor=9&fields=%5B%22item_id%22%5D&filters=%7B%22video_ids%22%3A%5B%221%22%2C%222%22%5D%7D&max_count=20"},
      {{"video", "recommend"}, {"--business-id=B", "--video-ids=1", "--exclude-video-ids=2", "--time=PAST_ONE_MONTH",
                                "--objective-type=REACH"},
       "business_id=B&exclude_video_ids=%5B%222%22%5D&objective_type=REACH&time=PAST_ONE_MONTH&video_ids=%5B%221%22%5D"},
      {{"video", "settings"}, {"--business-id=B"}, "business_id=B"},
      {{"publish", "status"}, {"--business-id=B", "--publish-id=P"}, "business_id=B&publish_id=P"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(cmd(c.words, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.raw_query, c.query);
    EXPECT_EQ(req.header("Access-Token"), "user-tok");
  }
}

TEST(BusinessVideo, LocalChecks) {
  const std::string bid = "business_id is required (open_id from /qz_user/oauth2/token/)";
  runRefusals(cmd({"video", "list"}, {}), {{{"--business-id="}, bid}});
  runRefusals(cmd({"video", "recommend"}, {}), {{{"--business-id="}, bid}});
  runRefusals(cmd({"video", "settings"}, {}), {{{"--business-id="}, bid}});
  runRefusals(cmd({"publish", "status"}, {}), {
      {{"--business-id=", "--publish-id="}, "business_id is required"},
      {{"--business-id=B", "--publish-id="}, "publish_id is required (= share_id from /business/video/publish/)"},
  });
}

TEST(BusinessVideo, HumanLayouts) {
  const std::string c80(80, 'c'), c81(81, 'd');
  struct Case {
    std::vector<std::string> words, args;
    std::string data, out, err;
  };
  const std::vector<Case> cases = {
      {{"video", "list"}, {"--business-id=B"},
       R"({"videos":[{"item_id":"1","media_type":"VIDEO","is_ad":true,"video_views":10,"likes":2,"comments":3,
          "shares":4,"video_duration":12.34,"caption":")" + c81 + R"(","share_url":"https://s"},
          {"item_id":"2","caption":")" + c80 + R"("}],"cursor":5,"has_more":true})",
       "1  type=VIDEO  is_ad=true  views=10  likes=2  comments=3  shares=4  duration=12.3s\n  caption: " +
           c81.substr(0, 79) + "…\n  url: https://s\n2  type=  is_ad=false  views=0  likes=0  comments=0  shares=0  "
           "duration=0.0s\n  caption: " + c80 + "\n",
       "cursor=5  has_more=true\n"},
      {{"video", "list"}, {"--business-id=B"}, "{}", "", "cursor=0  has_more=false\n"},
      {{"video", "recommend"}, {"--business-id=B"},
       R"({"videos":[{"item_id":"1","recommendation_level":"HIGH","video_views":5,"create_time":"t",
          "embed_url":"https://e","audience_countries":[{"country":"US","percentage":0.1234}]}]})",
       "1  level=HIGH  views=5  likes=0  comments=0  shares=0  created=t\n  embed: https://e\n  audience: US 12.34%\n", ""},
      {{"video", "settings"}, {"--business-id=B"},
       R"({"privacy_level_options":["PUBLIC","SELF_ONLY"],"duet_disabled":true,"max_video_post_duration_sec":600})",
       "privacy_level_options: [PUBLIC SELF_ONLY]\ncomment_disabled=false  duet_disabled=true  stitch_disabled=false\n"
       "max_video_post_duration_sec=600\n",
       ""},
      {{"publish", "status"}, {"--business-id=B", "--publish-id=P"}, R"({"status":"PROCESSING_DOWNLOAD"})",
       "status=PROCESSING_DOWNLOAD\n", ""},
      {{"publish", "status"}, {"--business-id=B", "--publish-id=P"},
       R"({"status":"FAILED","post_ids":["1","2"],"reason":"bad url"})",
       "status=FAILED  post_ids=[1 2]  reason=bad url\n", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto args = cmd(c.words, c.args);
    args.push_back("--human");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace QZ_TU
