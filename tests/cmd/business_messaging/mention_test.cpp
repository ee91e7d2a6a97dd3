// business mention: the lists, the webhook gets and the brand-hashtag writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kUserToken = "act.user-token";

std::vector<std::string> mention(std::vector<std::string> words, const std::vector<std::string>& flags = {}) {
  words.insert(words.begin(), {"business", "mention"});
  words.push_back("--qz-access-token=" + kUserToken);
  words.push_back("--business-id=OPEN_ID");
  words.insert(words.end(), flags.begin(), flags.end());
  return words;
}

TEST(BizMention, ListQueries) {
  struct Case {
    std::vector<std::string> words, flags;
    std::string path, query;
  };
  const std::vector<Case> cases = {
      {{"video", "list"},
       {"--fields=item_id,likes", "--sort-field=LIKES", "--sort-type=ASC", "--number-of-days=30", "--regions=US",
        "--cursor=10", "--max-count=100"},
       "/business/mention/video/list/",
       "business_id=OPEN_ID&cursor=10&fields=%5B%22item_id%22%2C%22likes%22%5D&max_count=100&number_of_days=30"
       "&regions=%5B%22US%22%5D&sort_field=LIKES&sort_type=ASC"},
      {{"comment", "list"}, {"--cursor=0", "--max-count=-1", "--number-of-days=0"}, "/business/mention/comment/list/",
       "business_id=OPEN_ID"},
      {{"hashtag-video", "list"}, {}, "/business/mention/hashtag/video/list/", "business_id=OPEN_ID"},
      {{"hashtag-video", "list"}, {"--hashtag=brand", "--sort-order=DESC", "--max-count=5"},
       "/business/mention/hashtag/video/list/", "business_id=OPEN_ID&hashtag=brand&max_count=5&sort_order=DESC"},
      {{"top-word", "list"}, {"--regions=US,GB"}, "/business/mention/top_word/list/",
       "business_id=OPEN_ID&regions=%5B%22US%22%2C%22GB%22%5D"},
      {{"top-hashtag", "list"}, {}, "/business/mention/top_hashtag/list/", "business_id=OPEN_ID"},
      {{"hashtag-verify", "list"}, {"--username=brand"}, "/business/mention/hashtag/verify/list/",
       "business_id=OPEN_ID&username=brand"},
      {{"hashtag-manage", "list"}, {"--username=brand"}, "/business/mention/hashtag/manage/list/",
       "business_id=OPEN_ID&username=brand"},
      {{"video", "get"}, {"--item-id=73", "--fields=item_id"}, "/business/mention/video/get/",
       "business_id=OPEN_ID&fields=%5B%22item_id%22%5D&item_id=73"},
      {{"comment", "get"}, {"--comment-id=c1", "--item-id=73"}, "/business/mention/comment/get/",
       "business_id=OPEN_ID&comment_id=c1&item_id=73"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok("{}"));
    auto r = env.run(mention(c.words, c.flags));
    ASSERT_EQ(r.status, 0) << c.path << ": " << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.raw_query, c.query) << c.path;
    EXPECT_EQ(req.header("Access-Token"), kUserToken);
  }
}

TEST(BizMention, LocalChecksInOrder) {
  const std::string businessID = "business_id is required (use open_id from /qz_user/oauth2/token/)";
  runRefusals({}, {
      {mention({"video", "list"}, {"--business-id="}), businessID},
      {mention({"video", "get"}, {"--item-id="}), "item_id is required (post ID from mentions webhook content.video_id)"},
      {mention({"comment", "get"}, {"--comment-id=", "--item-id="}), "comment_id is required (from webhook content.comment_id)"},
      {mention({"comment", "get"}, {"--comment-id=c", "--item-id="}), "item_id is required (from webhook content.video_id)"},
      {mention({"hashtag-verify", "list"}, {"--username="}), "username is required (the Business Account's @handle)"},
      {mention({"hashtag-manage", "list"}, {"--username="}), "username is required (Business Account handle)"},
      {mention({"hashtag-manage", "add"}, {"--username=", "--hashtags=a"}), "username is required (Business Account handle)"},
      {mention({"hashtag-manage", "add"}, {"--username=u", "--hashtags="}), "hashtags is required (1-10 hashtags)"},
      {mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag="}), "hashtag is required"},
      {mention({"top-hashtag", "list"}, {"--qz-access-token="}), "--qz-access-token is required (Quazel user OAuth token, not Marketing API token)"},
  });
}

TEST(BizMention, ListHumanLayouts) {
  const std::string text61 = std::string(61, 'c');
  struct Case {
    std::vector<std::string> words;
    std::string path, data, out, err;
  };
  const std::vector<Case> cases = {
      {{"video", "list"}, "/business/mention/video/list/",
       R"({"videos":[{"item_id":"1","creator_handle_name":"fan","comments":0,"caption":")" + text61 + R"("},
                     {"item_id":"2","likes":5,"comments":6,"shares":7,"caption":"x"}],"cursor":20,"has_more":true})",
       "1  fan                   likes=null  comments=0  shares=null  " + std::string(59, 'c') + "…\n" +
           "2                        likes=5  comments=6  shares=7  x\n",
       "cursor=20 has_more=true\n"},
      {{"video", "list"}, "/business/mention/video/list/", R"({"videos":[],"cursor":3})", "",
       "no mentioned posts in the lookback window\n"},
      {{"comment", "list"}, "/business/mention/comment/list/",
       R"({"comments":[{"comment_id":"c1","comment_type":"COMMENT","commenter_display_name":"Ann","comment_likes":2,
           "comment_text":")" + text61 + R"(","comment_create_time":"1700000000"}]})",
       "c1  type=COMMENT  by=Ann                   likes=2  " + std::string(59, 'c') + "…\n",
       "cursor=0 has_more=false\n"},
      {{"comment", "list"}, "/business/mention/comment/list/", R"({})", "",
       "no mention comments in the lookback window\n"},
      {{"hashtag-video", "list"}, "/business/mention/hashtag/video/list/",
       R"({"videos":[{"item_id":"9","matched_hashtags":["a","b"],"likes":1,"caption":"cap"}],"cursor":1,"has_more":false})",
       "9  matched=[a,b]  likes=1  shares=null  cap\n", "cursor=1 has_more=false\n"},
      {{"hashtag-video", "list"}, "/business/mention/hashtag/video/list/", R"({"videos":[]})", "", "no posts matched\n"},
      {{"hashtag-verify", "list", "--username=u"}, "/business/mention/hashtag/verify/list/",
       R"({"hashtag_list":[{"hashtag":"brand","like_count":4,"mention_post_rank":1,"create_date":"2025-01-01"}]})",
       "#brand                           posts=0  likes=4  rank=1  created=2025-01-01\n", ""},
      {{"hashtag-verify", "list", "--username=u"}, "/business/mention/hashtag/verify/list/", R"({})", "",
       "no valid brand-mention hashtags (need ≥3 posts in last 90 days)\n"},
      {{"top-hashtag", "list"}, "/business/mention/top_hashtag/list/",
       R"({"results":[{"hashtag":"averyveryveryverylonghashtagname1","count":3}]})",
       "#averyveryveryverylonghashtagname1  3\n", ""},
      {{"top-hashtag", "list"}, "/business/mention/top_hashtag/list/", R"({})", "",
       "no top hashtags in the lookback window\n"},
      {{"top-word", "list"}, "/business/mention/top_word/list/", R"({"results":[{"word":"shoes","count":12}]})",
       "shoes                           12\n", ""},
      {{"top-word", "list"}, "/business/mention/top_word/list/", R"({"results":[]})", "",
       "no top keywords in the lookback window\n"},
      {{"hashtag-manage", "list", "--username=u"}, "/business/mention/hashtag/manage/list/",
       R"({"hashtag_list":[{"hashtag":"brand","create_date":"2025-02-03"}]})", "brand  enabled_on=2025-02-03\n", ""},
      {{"hashtag-manage", "list", "--username=u"}, "/business/mention/hashtag/manage/list/", R"({})", "",
       "no enabled hashtags for this Business Account\n"},
      {{"hashtag-manage", "add", "--username=u", "--hashtags=brand"}, "/business/mention/hashtag/add/",
       R"({"hashtag_list":[{"hashtag":"brand","create_date":"2025-02-03"}]})", "brand  enabled_on=2025-02-03\n", ""},
      {{"hashtag-manage", "add", "--username=u", "--hashtags=brand"}, "/business/mention/hashtag/add/", R"({})", "",
       "no hashtags returned (check the request)\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto r = env.run(mention(c.words, {"--human"}));
    ASSERT_EQ(r.status, 0) << c.path << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.path;
    EXPECT_EQ(r.err, c.err) << c.path;
  }
}

TEST(BizMention, GetsInHumanMode) {
  ApiEnv env;
  const std::string text101 = std::string(101, 't');
  env.server().on("/business/mention/comment/get/", Reply::ok(R"({"comment":{"comment_id":"c1","comment_type":"REPLY",
      "commenter_handle_name":"ann","comment_create_time":"2025-01-02 03:04:05 +0000 UTC","comment_text":")" +
                                                              text101 + R"(","video_link":"https://v/1"}})"));
  auto r = env.run(mention({"comment", "get"}, {"--comment-id=c1", "--item-id=73", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "c1  type=REPLY  by=ann  likes=null  at=2025-01-02 03:04:05 +0000 UTC\n  text: " +
                       std::string(99, 't') + "…\n  video: https://v/1\n");

  env.server().on("/business/mention/comment/get/", Reply::ok(R"({"comment":{"comment_id":"c2","comment_likes":0,
      "comment_text":")" + std::string(61, 'x') + R"("}})"));
  r = env.run(mention({"comment", "get"}, {"--comment-id=c2", "--item-id=73", "--human"}));
  EXPECT_EQ(r.out, "c2  type=  by=  likes=0  at=\n  text: " + std::string(61, 'x') + "\n");

  env.server().on("/business/mention/comment/get/", Reply::ok(R"({})"));
  r = env.run(mention({"comment", "get"}, {"--comment-id=c1", "--item-id=73", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "(no comment in response)\n");

  env.server().on("/business/mention/video/get/", Reply::ok(R"({"video":[{"item_id":"73","z":1}]})"));
  for (bool human : {false, true}) {
    auto args = mention({"video", "get"}, {"--item-id=73"});
    if (human) args.push_back("--human");
    r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"video\": [\n    {\n      \"item_id\": \"73\",\n      \"z\": 1\n    }\n  ]\n}\n");
    EXPECT_EQ(r.err, human ? "item_id=73 (raw video payload below)\n" : "");
  }
}

TEST(BizMentionHashtagManage, WritesDryRunsAndBodies) {
  ApiEnv env;
  auto r = env.run(mention({"hashtag-manage", "add"}, {"--username=", "--hashtags=a&b", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"OPEN_ID\",\n  \"username\": \"\",\n  \"hashtags\": [\n    \"a&b\"\n  ]\n}\n");
  r = env.run(mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"OPEN_ID\",\n  \"username\": \"u\",\n  \"hashtag\": \"\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/business/mention/hashtag/add/", Reply::ok(R"({"hashtag_list":[]})"));
  r = env.run(mention({"hashtag-manage", "add"}, {"--username=u", "--hashtags=a,b"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"business_id":"OPEN_ID","username":"u","hashtags":["a","b"]})");

  env.server().on("/business/mention/hashtag/remove/", Reply::ok("{}"));
  r = env.run(mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=a", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "ok: removed hashtag=a for username=u\n");
  EXPECT_EQ(env.server().requests().back().body, R"({"business_id":"OPEN_ID","username":"u","hashtag":"a"})");

  // A removal answered without data, or a locked hashtag.
  env.server().on("/business/mention/hashtag/remove/", Reply::raw(200, "application/json", R"({"code":0})"));
  r = env.run(mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=a", "--human"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
  env.server().on("/business/mention/hashtag/remove/", Reply::apiError(40010, "locked for 7 days", "rid-3"));
  r = env.run(mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=a"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40010 message=\"locked for 7 days\" request_id=rid-3\n");
}

TEST(BizMention, DataThatDoesNotFitFailsInBothModes) {
  for (bool human : {false, true}) {
    ApiEnv env;
    env.server().on("/business/mention/video/list/", Reply::ok(R"({"videos":[{"likes":"many"}]})"));
    auto args = mention({"video", "list"});
    if (human) args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("Error: decode response: json: cannot unmarshal string into Go struct field ")) << r.err;
  }
}

}  // namespace QZ_TU
