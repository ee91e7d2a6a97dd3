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

// Puts "business" in front, then appends the user token and business ID B, and places the extra
// flags last. Because they come last, an extra "--business-id=" overrides B, which the refusal
// cases use to empty it.
std::vector<std::string> cmd(std::vector<std::string> words, const std::vector<std::string>& more) {
  words.insert(words.begin(), "business");
  words.push_back("--qz-access-token=user-tok");
  words.push_back("--business-id=B");
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// Non-positive paging values are dropped: cursor=0, cursor=-1 and max_count=-3 are not sent, while
// max_count 5 and 20 are. An explicit --include-replies=false is sent as false, but
// include_replies is absent when the flag is not given. Comment IDs become a percent-encoded JSON
// array, and query keys are sorted.
TEST(BusinessComment, ListQueries) {
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = query, .token = "user-tok"};
  };
  // Every case gets the same reply, so JSON mode always prints this.
  const std::string out = "{\n  \"comments\": []\n}\n";
  runCommandCases(
      {
          {cmd({"comment", "list"}, {"--video-id=V", "--cursor=0", "--max-count=-3"}),
           get("/business/comment/list/", "business_id=B&video_id=V"), 0, out},
          {cmd({"comment", "list"},
               {"--video-id=V", "--cursor=1700000000000", "--max-count=20", "--include-replies=false",
                "--status=PUBLIC", "--sort-field=likes", "--sort-order=smart"}),
           get("/business/comment/list/",
               "business_id=B&cursor=1700000000000&include_replies=false&max_count=20&sort_field=likes&sort_order="
               "smart&"
               "status=PUBLIC&video_id=V"),
           0, out},
          {cmd({"comment", "list"}, {"--video-id=V", "--comment-ids=1,2"}),
           get("/business/comment/list/", "business_id=B&comment_ids=%5B%221%22%2C%222%22%5D&video_id=V"), 0, out},
          {cmd({"comment", "list"}, {"--video-id=V", "--comment-ids=1", "--comment-ids=2", "--include-replies"}),
           get("/business/comment/list/",
               "business_id=B&comment_ids=%5B%221%22%2C%222%22%5D&include_replies=true&video_id=V"),
           0, out},
          {cmd({"comment", "reply", "list"}, {"--video-id=V", "--comment-id=C", "--cursor=-1", "--max-count=5"}),
           get("/business/comment/reply/list/", "business_id=B&comment_id=C&max_count=5&video_id=V"), 0, out},
      },
      {.reply = Reply::ok(R"({"comments":[]})")});
}

TEST(BusinessComment, WritesSendTheirRecords) {
  auto post = [](const std::string& path, const std::string& body) {
    return Sent{.method = "POST", .path = path, .body = body, .token = "user-tok"};
  };
  runCommandCases(
      {
          {cmd({"comment", "create"}, {"--video-id=V", "--text=hi", "--image-width=0"}),
           post("/business/comment/create/", R"({"business_id":"B","video_id":"V","text":"hi"})"), 0,
           "comment_id=c1  video_id=V  user=u1  create_time=t\n"},
          {cmd({"comment", "create"}, {"--video-id=V", "--image-uri=img", "--image-width=720", "--image-height=1280"}),
           post("/business/comment/create/",
                R"({"business_id":"B","video_id":"V","image_uri":"img","image_width":720,"image_height":1280})"),
           0, "comment_id=c1  video_id=V  user=u1  create_time=t\n"},
          {cmd({"comment", "reply", "create"},
               {"--video-id=V", "--comment-id=C", "--reply-image-url=https://x/a.png?a=1&b=2"}),
           post(
               "/business/comment/reply/create/",
               R"({"business_id":"B","video_id":"V","comment_id":"C","reply_image_url":"https://x/a.png?a=1\u0026b=2"})"),
           0, "comment_id=c1  parent=p1  user=u1  create_time=t\n"},
          {cmd({"comment", "delete"}, {"--comment-id=C"}),
           post("/business/comment/delete/", R"({"business_id":"B","comment_id":"C"})"), 0,
           "ok: deleted comment_id=C\n"},
          {cmd({"comment", "hide"}, {"--comment-id=C", "--video-id=V", "--action=hide"}),
           post("/business/comment/hide/", R"({"business_id":"B","comment_id":"C","video_id":"V","action":"hide"})"), 0,
           "ok: comment_id=C video_id=V action=hide\n"},
          {cmd({"comment", "like"}, {"--comment-id=C", "--action=LIKE"}),
           post("/business/comment/like/", R"({"business_id":"B","comment_id":"C","action":"LIKE"})"), 0,
           "ok: comment_id=C action=LIKE\n"},
      },
      {.suffix = {"--human"},
       .reply = Reply::ok(
           R"({"comment_id":"c1","parent_comment_id":"p1","video_id":"V","unique_identifier":"u1","create_time":"t"})")});
}

// Dry runs print the body without the content checks, so a create with neither text nor image
// passes. Unlike the blockedword bodies, "<" is printed as is. The token check still runs and
// refuses an empty token.
TEST(BusinessComment, DryRunPrintsTheRecordWithoutChecking) {
  runCommandCases(
      {
          {.args = cmd({"comment", "create"}, {"--video-id=V"}),
           .out = "{\n  \"business_id\": \"B\",\n  \"video_id\": \"V\"\n}\n",
           .err = kBodyBanner},
          {.args = cmd({"comment", "reply", "create"}, {"--video-id=V", "--comment-id=C", "--text=a<b"}),
           .out = "{\n  \"business_id\": \"B\",\n  \"video_id\": \"V\",\n  \"comment_id\": \"C\",\n  \"text\": "
                  "\"a<b\"\n}\n",
           .err = kBodyBanner},
          {.args = {"business", "comment", "like", "--qz-access-token=", "--business-id=B", "--comment-id=C",
                    "--action=LIKE"},
           .status = 1,
           .err = "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n"},
      },
      {.suffix = {"--dry-run"}});
}

// The checks run in a fixed order: with both video_id and business_id empty, business_id is
// reported. Each message names where the value comes from.
TEST(BusinessComment, LocalChecksInOrder) {
  const std::string bid = "business_id is required (open_id from /qz_user/oauth2/token/)";
  runCommandCases({
      refused(cmd({"comment", "list"}, {"--video-id=", "--business-id="}), bid),
      refused(cmd({"comment", "list"}, {"--video-id="}), "video_id is required (item_id from /business/video/list/)"),
      refused(cmd({"comment", "reply", "list"}, {"--video-id=V", "--comment-id="}),
              "comment_id is required (from /business/comment/list/)"),
      refused(cmd({"comment", "create"}, {"--video-id=V"}), "either text or image_uri must be specified"),
      refused(cmd({"comment", "reply", "create"}, {"--video-id=V", "--comment-id=C"}),
              "one of text / image_uri / reply_image_url must be specified"),
      refused(cmd({"comment", "delete"}, {"--comment-id=", "--business-id="}), "business_id is required"),
      refused(cmd({"comment", "hide"}, {"--comment-id=C", "--video-id=", "--action="}), "video_id is required"),
      refused(cmd({"comment", "hide"}, {"--comment-id=C", "--video-id=V", "--action="}),
              "action is required (HIDE / UNHIDE)"),
      refused(cmd({"comment", "like"}, {"--comment-id=C", "--action="}), "action is required (LIKE / UNLIKE)"),
      refused(cmd({"comment", "image", "upload"}, {"--image-file="}), "image_file is required"),
  });
}

// The upload is multipart, with business_id as a plain field and the file under image_file with
// its base name and application/octet-stream. A nonexistent file fails with an open error whose
// path appears twice. Under --dry-run the file is not opened, and the would-be upload is described
// under a banner ending in a period.
TEST(BusinessComment, ImageUploadPartByPart) {
  runCommandCases({
      {.args = cmd({"comment", "image", "upload"}, {"--image-file={dir}/imgs/reply.png", "--human"}),
       .sent = Sent{.method = "POST",
                    .path = "/business/comment/image/upload/",
                    .parts = std::vector<Part>{{"business_id", "", "", "B"},
                                               {"image_file", "reply.png", "application/octet-stream", "PNGDATA"}},
                    .token = "user-tok"},
       .out = "image_uri=u1  width=720  height=1280\n",
       .reply = Reply::ok(R"({"image_uri":"u1","width":720,"height":1280})"),
       .setup = [](ApiEnv& env) { env.dir().file("imgs/reply.png", "PNGDATA"); }},
      {.args = cmd({"comment", "image", "upload"}, {"--image-file={dir}/none.png"}),
       .status = 1,
       .err = "Error: open {dir}/none.png: open {dir}/none.png: no such file or directory\n"},
      {.args = cmd({"comment", "image", "upload"}, {"--image-file={dir}/none.png", "--dry-run"}),
       .out = "would upload file {dir}/none.png with business_id=B\n",
       .err = "DRY RUN: not calling Quazel.\n"},
  });
}

TEST(BusinessComment, ListLayouts) {
  // Lengths sit around the cut. Comment text of 101 characters shows its first 99 plus "…", while
  // 100 characters show whole. An 81-character reply text shows 79 plus the ellipsis.
  const std::string t101(101, 'x'), t100(100, 'y'), r81(81, 'z');
  // cursor and has_more go to stderr from the reply, printing 0 and false when absent, and absent
  // comment fields print empty or zero. JSON mode keeps the reply's key order ("b" before "a") and
  // extra keys, which the human layout ignores.
  runCommandCases(
      {
          {.args = cmd({"comment", "list"}, {"--video-id=V", "--human"}),
           .out = "c1  user=u  likes=3  replies=1  status=PUBLIC  pinned=true\n  text: " + t101.substr(0, 99) +
                  "…\n  └ r1  user=v  likes=1  text=" + r81.substr(0, 79) + "…\n" +
                  "c2  user=  likes=0  replies=0  status=  pinned=false\n  text: " + t100 + "\n",
           .err = "cursor=17  has_more=true\n",
           .reply =
               Reply::ok(R"({"comments":[{"comment_id":"c1","username":"u","likes":3,"replies":1,"status":"PUBLIC",
                    "pinned":true,"text":")" +
                         t101 + R"(","reply_list":[{"comment_id":"r1","username":"v","likes":1,
                    "text":")" +
                         r81 + R"("}]},{"comment_id":"c2","text":")" + t100 + R"("}],"cursor":17,"has_more":true})")},
          {.args = cmd({"comment", "reply", "list"}, {"--video-id=V", "--comment-id=c1", "--human"}),
           .out = "r1  user=v  likes=2  status=PUBLIC  parent=c1\n",
           .err = "cursor=0  has_more=false\n",
           .reply = Reply::ok(
               R"({"comments":[{"comment_id":"r1","username":"v","likes":2,"status":"PUBLIC","parent_comment_id":"c1"}]})")},
          {.args = cmd({"comment", "list"}, {"--video-id=V", "--human"}),
           .err = "cursor=0  has_more=false\n",
           .reply = Reply::ok(R"({"comments":[],"extra":{"b":1,"a":2}})")},
          {.args = cmd({"comment", "list"}, {"--video-id=V"}),
           .out = "{\n  \"comments\": [],\n  \"extra\": {\n    \"b\": 1,\n    \"a\": 2\n  }\n}\n",
           .reply = Reply::ok(R"({"comments":[],"extra":{"b":1,"a":2}})")},
      },
      {.requests_unchecked = true});
}

// A write reply without data fails to decode, so delete exits 1 even though the platform reported
// code 0.
TEST(BusinessComment, WriteWithoutDataFailsToDecode) {
  runCommandCases({
      {.args = cmd({"comment", "delete"}, {"--comment-id=C"}),
       .sent = Sent{.method = "POST",
                    .path = "/business/comment/delete/",
                    .body = R"({"business_id":"B","comment_id":"C"})",
                    .token = "user-tok"},
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
  });
}

}  // namespace QZ_TU
