// The business comment commands: queries, bodies, dry runs, the image upload and the layouts.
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
  words.push_back("--business-id=B");
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

TEST(BusinessComment, ListQueries) {
  struct Case {
    std::vector<std::string> words, args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{"comment", "list"}, {"--video-id=V", "--cursor=0", "--max-count=-3"}, "business_id=B&video_id=V"},
      {{"comment", "list"},
       {"--video-id=V", "--cursor=1700000000000", "--max-count=20", "--include-replies=false", "--status=PUBLIC",
        "--sort-field=likes", "--sort-order=smart"},
       "business_id=B&cursor=1700000000000&include_replies=false&max_count=20&sort_field=likes&sort_order=smart&"
       "status=PUBLIC&video_id=V"},
      {{"comment", "list"}, {"--video-id=V", "--comment-ids=1,2"}, "business_id=B&comment_ids=%5B%221%22%2C%222%22%5D&video_id=V"},
      {{"comment", "list"}, {"--video-id=V", "--comment-ids=1", "--comment-ids=2", "--include-replies"},
       "business_id=B&comment_ids=%5B%221%22%2C%222%22%5D&include_replies=true&video_id=V"},
      {{"comment", "reply", "list"}, {"--video-id=V", "--comment-id=C", "--cursor=-1", "--max-count=5"},
       "business_id=B&comment_id=C&max_count=5&video_id=V"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(R"({"comments":[]})"));
    auto r = env.run(cmd(c.words, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.raw_query, c.query);
    EXPECT_EQ(req.header("Access-Token"), "user-tok");
  }
}

TEST(BusinessComment, WritesSendTheirRecords) {
  struct Case {
    std::vector<std::string> words, args;
    std::string path, body, human;
  };
  const std::vector<Case> cases = {
      {{"comment", "create"}, {"--video-id=V", "--text=hi", "--image-width=0"}, "/business/comment/create/",
       R"({"business_id":"B","video_id":"V","text":"hi"})", "comment_id=c1  video_id=V  user=u1  create_time=t\n"},
      {{"comment", "create"}, {"--video-id=V", "--image-uri=img", "--image-width=720", "--image-height=1280"},
       "/business/comment/create/",
       R"({"business_id":"B","video_id":"V","image_uri":"img","image_width":720,"image_height":1280})",
       "comment_id=c1  video_id=V  user=u1  create_time=t\n"},
      {{"comment", "reply", "create"}, {"--video-id=V", "--comment-id=C", "--reply-image-url=https://x/a.png?a=1&b=2"},
       "/business/comment/reply/create/",
       R"({"business_id":"B","video_id":"V","comment_id":"C","reply_image_url":"https://x/a.png?a=1\u0026b=2"})",
       "comment_id=c1  parent=p1  user=u1  create_time=t\n"},
      {{"comment", "delete"}, {"--comment-id=C"}, "/business/comment/delete/", R"({"business_id":"B","comment_id":"C"})",
       "ok: deleted comment_id=C\n"},
      {{"comment", "hide"}, {"--comment-id=C", "--video-id=V", "--action=hide"}, "/business/comment/hide/",
       R"({"business_id":"B","comment_id":"C","video_id":"V","action":"hide"})",
       "ok: comment_id=C video_id=V action=hide\n"},
      {{"comment", "like"}, {"--comment-id=C", "--action=LIKE"}, "/business/comment/like/",
       R"({"business_id":"B","comment_id":"C","action":"LIKE"})", "ok: comment_id=C action=LIKE\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(
        R"({"comment_id":"c1","parent_comment_id":"p1","video_id":"V","unique_identifier":"u1","create_time":"t"})"));
    auto args = cmd(c.words, c.args);
    args.push_back("--human");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << c.path << ": " << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.header("Access-Token"), "user-tok");
    EXPECT_EQ(r.out, c.human);
  }
}

TEST(BusinessComment, DryRunPrintsTheRecordWithoutChecking) {
  ApiEnv env;
  auto r = env.run(cmd({"comment", "create"}, {"--video-id=V", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"B\",\n  \"video_id\": \"V\"\n}\n");

  r = env.run(cmd({"comment", "reply", "create"}, {"--video-id=V", "--comment-id=C", "--text=a<b", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"B\",\n  \"video_id\": \"V\",\n  \"comment_id\": \"C\",\n  \"text\": \"a<b\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  r = env.run({"business", "comment", "like", "--qz-access-token=", "--business-id=B", "--comment-id=C", "--action=LIKE",
               "--dry-run"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n");
}

TEST(BusinessComment, LocalChecksInOrder) {
  const std::string bid = "business_id is required (open_id from /qz_user/oauth2/token/)";
  runRefusals({}, {
      {cmd({"comment", "list"}, {"--video-id=", "--business-id="}), bid},
      {cmd({"comment", "list"}, {"--video-id="}), "video_id is required (item_id from /business/video/list/)"},
      {cmd({"comment", "reply", "list"}, {"--video-id=V", "--comment-id="}), "comment_id is required (from /business/comment/list/)"},
      {cmd({"comment", "create"}, {"--video-id=V"}), "either text or image_uri must be specified"},
      {cmd({"comment", "reply", "create"}, {"--video-id=V", "--comment-id=C"}), "one of text / image_uri / reply_image_url must be specified"},
      {cmd({"comment", "delete"}, {"--comment-id=", "--business-id="}), "business_id is required"},
      {cmd({"comment", "hide"}, {"--comment-id=C", "--video-id=", "--action="}), "video_id is required"},
      {cmd({"comment", "hide"}, {"--comment-id=C", "--video-id=V", "--action="}), "action is required (HIDE / UNHIDE)"},
      {cmd({"comment", "like"}, {"--comment-id=C", "--action="}), "action is required (LIKE / UNLIKE)"},
      {cmd({"comment", "image", "upload"}, {"--image-file="}), "image_file is required"},
  });
}

TEST(BusinessComment, ImageUploadPartByPart) {
  ApiEnv env;
  const std::string path = env.dir().file("imgs/reply.png", "PNGDATA");
  env.server().on("/business/comment/image/upload/", Reply::ok(R"({"image_uri":"u1","width":720,"height":1280})"));
  auto r = env.run(cmd({"comment", "image", "upload"}, {"--image-file=" + path, "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "image_uri=u1  width=720  height=1280\n");
  auto req = env.server().only();
  EXPECT_EQ(req.header("Access-Token"), "user-tok");
  ASSERT_EQ(req.parts.size(), 2u);
  EXPECT_EQ(req.parts[0].name, "business_id");
  EXPECT_EQ(req.parts[0].content, "B");
  EXPECT_EQ(req.parts[1].name, "image_file");
  EXPECT_EQ(req.parts[1].filename, "reply.png");
  EXPECT_EQ(req.parts[1].content, "PNGDATA");

  const std::string missing = (env.dir().path() / "none.png").string();
  r = env.run(cmd({"comment", "image", "upload"}, {"--image-file=" + missing}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: open " + missing + ": open " + missing + ": no such file or directory\n");

  r = env.run(cmd({"comment", "image", "upload"}, {"--image-file=" + missing, "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel.\n");
  EXPECT_EQ(r.out, "would upload file " + missing + " with business_id=B\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

TEST(BusinessComment, ListHumanLayouts) {
  const std::string t101(101, 'x'), t100(100, 'y'), r81(81, 'z');
  ApiEnv env;
  env.server().on("/business/comment/list/",
                  Reply::ok(R"({"comments":[{"comment_id":"c1","username":"u","likes":3,"replies":1,"status":"PUBLIC",
                    "pinned":true,"text":")" + t101 + R"(","reply_list":[{"comment_id":"r1","username":"v","likes":1,
                    "text":")" + r81 + R"("}]},{"comment_id":"c2","text":")" + t100 + R"("}],"cursor":17,"has_more":true})"));
  auto r = env.run(cmd({"comment", "list"}, {"--video-id=V", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "c1  user=u  likes=3  replies=1  status=PUBLIC  pinned=true\n  text: " + t101.substr(0, 99) +
                       "…\n  └ r1  user=v  likes=1  text=" + r81.substr(0, 79) + "…\n" +
                       "c2  user=  likes=0  replies=0  status=  pinned=false\n  text: " + t100 + "\n");
  EXPECT_EQ(r.err, "cursor=17  has_more=true\n");

  env.server().on("/business/comment/reply/list/",
                  Reply::ok(R"({"comments":[{"comment_id":"r1","username":"v","likes":2,"status":"PUBLIC","parent_comment_id":"c1"}]})"));
  r = env.run(cmd({"comment", "reply", "list"}, {"--video-id=V", "--comment-id=c1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "r1  user=v  likes=2  status=PUBLIC  parent=c1\n");
  EXPECT_EQ(r.err, "cursor=0  has_more=false\n");

  env.server().on("/business/comment/list/", Reply::ok(R"({"comments":[],"extra":{"b":1,"a":2}})"));
  r = env.run(cmd({"comment", "list"}, {"--video-id=V", "--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "cursor=0  has_more=false\n");
  r = env.run(cmd({"comment", "list"}, {"--video-id=V"}));
  EXPECT_EQ(r.out, "{\n  \"comments\": [],\n  \"extra\": {\n    \"b\": 1,\n    \"a\": 2\n  }\n}\n");
}

TEST(BusinessComment, WriteWithoutDataFailsToDecode) {
  ApiEnv env;
  env.server().on("/business/comment/delete/", Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  auto r = env.run(cmd({"comment", "delete"}, {"--comment-id=C"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
}

}  // namespace QZ_TU
