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

// User token that mention() puts on every command line and that each checked request must carry.
const std::string kUserToken = "act.user-token";

// Builds business mention, then the given words, the token and --business-id=OPEN_ID, then the
// extra flags. Because the extra flags come last, a case can blank a default with --business-id=
// or --qz-access-token=, and the later value is the one the command checks.
std::vector<std::string> mention(std::vector<std::string> words, const std::vector<std::string>& flags = {}) {
  words.insert(words.begin(), {"business", "mention"});
  words.push_back("--qz-access-token=" + kUserToken);
  words.push_back("--business-id=OPEN_ID");
  words.insert(words.end(), flags.begin(), flags.end());
  return words;
}

// Each case lists args, expected request, exit status and stdout. Query keys appear sorted,
// whatever the flag order. List flags become a URL-encoded JSON array: --regions=US,GB is sent as
// ["US","GB"], encoded as %5B%22US%22%2C%22GB%22%5D. In the comment case, cursor 0, max count -1
// and zero days are all left out of the query.
TEST(BizMention, ListQueries) {
  // Expected GET with its exact raw query and the user token.
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = query, .token = kUserToken};
  };
  runCommandCases({
      {mention({"video", "list"}, {"--fields=item_id,likes", "--sort-field=LIKES", "--sort-type=ASC",
                                   "--number-of-days=30", "--regions=US", "--cursor=10", "--max-count=100"}),
       get("/business/mention/video/list/",
           "business_id=OPEN_ID&cursor=10&fields=%5B%22item_id%22%2C%22likes%22%5D&max_count=100&number_of_days=30"
           "&regions=%5B%22US%22%5D&sort_field=LIKES&sort_type=ASC"),
       0, "{}\n"},
      {mention({"comment", "list"}, {"--cursor=0", "--max-count=-1", "--number-of-days=0"}),
       get("/business/mention/comment/list/", "business_id=OPEN_ID"), 0, "{}\n"},
      {mention({"hashtag-video", "list"}), get("/business/mention/hashtag/video/list/", "business_id=OPEN_ID"), 0,
       "{}\n"},
      {mention({"hashtag-video", "list"}, {"--hashtag=brand", "--sort-order=DESC", "--max-count=5"}),
       get("/business/mention/hashtag/video/list/", "business_id=OPEN_ID&hashtag=brand&max_count=5&sort_order=DESC"), 0,
       "{}\n"},
      {mention({"top-word", "list"}, {"--regions=US,GB"}),
       get("/business/mention/top_word/list/", "business_id=OPEN_ID&regions=%5B%22US%22%2C%22GB%22%5D"), 0, "{}\n"},
      {mention({"top-hashtag", "list"}), get("/business/mention/top_hashtag/list/", "business_id=OPEN_ID"), 0, "{}\n"},
      {mention({"hashtag-verify", "list"}, {"--username=brand"}),
       get("/business/mention/hashtag/verify/list/", "business_id=OPEN_ID&username=brand"), 0, "{}\n"},
      {mention({"hashtag-manage", "list"}, {"--username=brand"}),
       get("/business/mention/hashtag/manage/list/", "business_id=OPEN_ID&username=brand"), 0, "{}\n"},
      {mention({"video", "get"}, {"--item-id=73", "--fields=item_id"}),
       get("/business/mention/video/get/", "business_id=OPEN_ID&fields=%5B%22item_id%22%5D&item_id=73"), 0, "{}\n"},
      {mention({"comment", "get"}, {"--comment-id=c1", "--item-id=73"}),
       get("/business/mention/comment/get/", "business_id=OPEN_ID&comment_id=c1&item_id=73"), 0, "{}\n"},
  });
}

// Each entry expects a local failure with the given message. Where two values are empty, the
// message shows which is checked first: comment_id before item_id for comment get, and username
// before hashtags for hashtag-manage add. The username messages differ between hashtag-verify and
// hashtag-manage.
TEST(BizMention, LocalChecksInOrder) {
  // Message for an empty business id, pointing to open_id as the value to use.
  const std::string businessID = "business_id is required (use open_id from /qz_user/oauth2/token/)";
  runCommandCases({
      refused(mention({"video", "list"}, {"--business-id="}), businessID),
      refused(mention({"video", "get"}, {"--item-id="}),
              "item_id is required (post ID from mentions webhook content.video_id)"),
      refused(mention({"comment", "get"}, {"--comment-id=", "--item-id="}),
              "comment_id is required (from webhook content.comment_id)"),
      refused(mention({"comment", "get"}, {"--comment-id=c", "--item-id="}),
              "item_id is required (from webhook content.video_id)"),
      refused(mention({"hashtag-verify", "list"}, {"--username="}),
              "username is required (the Business Account's @handle)"),
      refused(mention({"hashtag-manage", "list"}, {"--username="}), "username is required (Business Account handle)"),
      refused(mention({"hashtag-manage", "add"}, {"--username=", "--hashtags=a"}),
              "username is required (Business Account handle)"),
      refused(mention({"hashtag-manage", "add"}, {"--username=u", "--hashtags="}),
              "hashtags is required (1-10 hashtags)"),
      refused(mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag="}), "hashtag is required"),
      refused(mention({"top-hashtag", "list"}, {"--qz-access-token="}),
              "--qz-access-token is required (Quazel user OAuth token, not Marketing API token)"),
  });
}

// Every case runs with --human. Each list prints one row per item and puts cursor and has_more on
// stderr. A reply with no items prints a command-specific note instead, even when it holds a
// cursor, as the cursor 3 case shows. In video rows, absent likes and shares print null while a
// present 0 prints 0. hashtag-verify prints posts=0 for an absent count. A reply without cursor or
// has_more gives cursor=0 has_more=false.
TEST(BizMention, ListHumanLayouts) {
  const std::string text61 = std::string(61, 'c');
  runCommandCases(
      {
          {.args = mention({"video", "list"}),
           .out = "1  fan                   likes=null  comments=0  shares=null  " + std::string(59, 'c') + "…\n" +
                  "2                        likes=5  comments=6  shares=7  x\n",
           .err = "cursor=20 has_more=true\n",
           .reply = Reply::ok(R"({"videos":[{"item_id":"1","creator_handle_name":"fan","comments":0,"caption":")" +
                              text61 + R"("},
                     {"item_id":"2","likes":5,"comments":6,"shares":7,"caption":"x"}],"cursor":20,"has_more":true})")},
          {.args = mention({"video", "list"}),
           .err = "no mentioned posts in the lookback window\n",
           .reply = Reply::ok(R"({"videos":[],"cursor":3})")},
          {.args = mention({"comment", "list"}),
           .out = "c1  type=COMMENT  by=Ann                   likes=2  " + std::string(59, 'c') + "…\n",
           .err = "cursor=0 has_more=false\n",
           .reply = Reply::ok(
               R"({"comments":[{"comment_id":"c1","comment_type":"COMMENT","commenter_display_name":"Ann","comment_likes":2,
           "comment_text":")" +
               text61 + R"(","comment_create_time":"1700000000"}]})")},
          {.args = mention({"comment", "list"}),
           .err = "no mention comments in the lookback window\n",
           .reply = Reply::ok(R"({})")},
          {.args = mention({"hashtag-video", "list"}),
           .out = "9  matched=[a,b]  likes=1  shares=null  cap\n",
           .err = "cursor=1 has_more=false\n",
           .reply = Reply::ok(
               R"({"videos":[{"item_id":"9","matched_hashtags":["a","b"],"likes":1,"caption":"cap"}],"cursor":1,"has_more":false})")},
          {.args = mention({"hashtag-video", "list"}),
           .err = "no posts matched\n",
           .reply = Reply::ok(R"({"videos":[]})")},
          {.args = mention({"hashtag-verify", "list", "--username=u"}),
           .out = "#brand                           posts=0  likes=4  rank=1  created=2025-01-01\n",
           .reply = Reply::ok(
               R"({"hashtag_list":[{"hashtag":"brand","like_count":4,"mention_post_rank":1,"create_date":"2025-01-01"}]})")},
          {.args = mention({"hashtag-verify", "list", "--username=u"}),
           .err = "no valid brand-mention hashtags (need ≥3 posts in last 90 days)\n",
           .reply = Reply::ok(R"({})")},
          {.args = mention({"top-hashtag", "list"}),
           .out = "#averyveryveryverylonghashtagname1  3\n",
           .reply = Reply::ok(R"({"results":[{"hashtag":"averyveryveryverylonghashtagname1","count":3}]})")},
          {.args = mention({"top-hashtag", "list"}),
           .err = "no top hashtags in the lookback window\n",
           .reply = Reply::ok(R"({})")},
          {.args = mention({"top-word", "list"}),
           .out = "shoes                           12\n",
           .reply = Reply::ok(R"({"results":[{"word":"shoes","count":12}]})")},
          {.args = mention({"top-word", "list"}),
           .err = "no top keywords in the lookback window\n",
           .reply = Reply::ok(R"({"results":[]})")},
          {.args = mention({"hashtag-manage", "list", "--username=u"}),
           .out = "brand  enabled_on=2025-02-03\n",
           .reply = Reply::ok(R"({"hashtag_list":[{"hashtag":"brand","create_date":"2025-02-03"}]})")},
          {.args = mention({"hashtag-manage", "list", "--username=u"}),
           .err = "no enabled hashtags for this Business Account\n",
           .reply = Reply::ok(R"({})")},
          {.args = mention({"hashtag-manage", "add", "--username=u", "--hashtags=brand"}),
           .out = "brand  enabled_on=2025-02-03\n",
           .reply = Reply::ok(R"({"hashtag_list":[{"hashtag":"brand","create_date":"2025-02-03"}]})")},
          {.args = mention({"hashtag-manage", "add", "--username=u", "--hashtags=brand"}),
           .err = "no hashtags returned (check the request)\n",
           .reply = Reply::ok(R"({})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// In human mode, comment get prints a header line, the text and the video link. A 101-character
// text is cut to 99 plus …, while 61 characters print whole, so this layout allows longer text
// than the lists. Absent fields print empty, absent likes print null, and an empty reply still
// exits 0 with a note on stderr.
TEST(BizMention, GetsInHumanMode) {
  const std::string text101 = std::string(101, 't');
  // Indented video reply, expected on stdout both with and without --human; human mode only adds
  // an item_id line on stderr.
  const std::string video = "{\n  \"video\": [\n    {\n      \"item_id\": \"73\",\n      \"z\": 1\n    }\n  ]\n}\n";
  runCommandCases(
      {
          {.args = mention({"comment", "get"}, {"--comment-id=c1", "--item-id=73", "--human"}),
           .out = "c1  type=REPLY  by=ann  likes=null  at=2025-01-02 03:04:05 +0000 UTC\n  text: " +
                  std::string(99, 't') + "…\n  video: https://v/1\n",
           .reply = Reply::ok(R"({"comment":{"comment_id":"c1","comment_type":"REPLY","commenter_handle_name":"ann",
           "comment_create_time":"2025-01-02 03:04:05 +0000 UTC","comment_text":")" +
                              text101 + R"(","video_link":"https://v/1"}})")},
          {.args = mention({"comment", "get"}, {"--comment-id=c2", "--item-id=73", "--human"}),
           .out = "c2  type=  by=  likes=0  at=\n  text: " + std::string(61, 'x') + "\n",
           .reply = Reply::ok(R"({"comment":{"comment_id":"c2","comment_likes":0,"comment_text":")" +
                              std::string(61, 'x') + R"("}})")},
          {.args = mention({"comment", "get"}, {"--comment-id=c1", "--item-id=73", "--human"}),
           .err = "(no comment in response)\n",
           .reply = Reply::ok(R"({})")},
          {.args = mention({"video", "get"}, {"--item-id=73"}),
           .out = video,
           .reply = Reply::ok(R"({"video":[{"item_id":"73","z":1}]})")},
          {.args = mention({"video", "get"}, {"--item-id=73", "--human"}),
           .out = video,
           .err = "item_id=73 (raw video payload below)\n",
           .reply = Reply::ok(R"({"video":[{"item_id":"73","z":1}]})")},
      },
      {.requests_unchecked = true});
}

// The dry runs print a body even with an empty username or hashtag, which the same commands refuse
// without --dry-run. --hashtags splits on commas, so a,b gives two entries while a&b stays one. A
// reply holding only code 0 fails to decode. An API error prints its code, message and request id,
// and both failures exit 1.
TEST(BizMentionHashtagManage, WritesDryRunsAndBodies) {
  // Expected remove request; removeA is the body that all three remove cases must send.
  auto remove = [](const std::string& body) {
    return Sent{.method = "POST", .path = "/business/mention/hashtag/remove/", .body = body, .token = kUserToken};
  };
  const std::string removeA = R"({"business_id":"OPEN_ID","username":"u","hashtag":"a"})";
  runCommandCases({
      {.args = mention({"hashtag-manage", "add"}, {"--username=", "--hashtags=a&b", "--dry-run"}),
       .out = "{\n  \"business_id\": \"OPEN_ID\",\n  \"username\": \"\",\n  \"hashtags\": [\n    \"a&b\"\n  ]\n}\n",
       .err = kBodyBanner},
      {.args = mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=", "--dry-run"}),
       .out = "{\n  \"business_id\": \"OPEN_ID\",\n  \"username\": \"u\",\n  \"hashtag\": \"\"\n}\n",
       .err = kBodyBanner},
      {.args = mention({"hashtag-manage", "add"}, {"--username=u", "--hashtags=a,b"}),
       .sent = Sent{.method = "POST",
                    .path = "/business/mention/hashtag/add/",
                    .body = R"({"business_id":"OPEN_ID","username":"u","hashtags":["a","b"]})",
                    .token = kUserToken},
       .out = "{\n  \"hashtag_list\": []\n}\n",
       .reply = Reply::ok(R"({"hashtag_list":[]})")},
      {.args = mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=a", "--human"}),
       .sent = remove(removeA),
       .out = "ok: removed hashtag=a for username=u\n"},
      // A removal answered without data, or a locked hashtag.
      {.args = mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=a", "--human"}),
       .sent = remove(removeA),
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0})")},
      {.args = mention({"hashtag-manage", "remove"}, {"--username=u", "--hashtag=a"}),
       .sent = remove(removeA),
       .status = 1,
       .err = "Error: quazel api error: code=40010 message=\"locked for 7 days\" request_id=rid-3\n",
       .reply = Reply::apiError(40010, "locked for 7 days", "rid-3")},
  });
}

// likes arrives as a string where an int64 is decoded. The default output and --human fail with
// the same decode error, so the default output also goes through the typed decode instead of
// echoing the reply.
TEST(BizMention, DataThatDoesNotFitFailsInBothModes) {
  const std::string err =
      "Error: decode response: json: cannot unmarshal string into Go struct field MentionVideo.videos.likes of type "
      "int64\n";
  // The request is the same in both cases; the failure comes only from the reply.
  const Sent sent{.method = "GET",
                  .path = "/business/mention/video/list/",
                  .raw_query = "business_id=OPEN_ID",
                  .token = kUserToken};
  runCommandCases(
      {
          {.args = mention({"video", "list"}), .sent = sent, .status = 1, .err = err},
          {.args = mention({"video", "list"}, {"--human"}), .sent = sent, .status = 1, .err = err},
      },
      {.reply = Reply::ok(R"({"videos":[{"likes":"many"}]})")});
}

}  // namespace QZ_TU
