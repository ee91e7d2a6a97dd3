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

// Tests business video publish, list, recommend and settings, and business publish status. cmd
// takes the command words after business, puts business in front, adds the user token flag and
// then appends the extra flags. Publish merges a --body JSON object with the --business-id and
// --video-url flags and checks required fields before it sends or prints anything. The read
// commands turn list and filter flags into JSON-encoded query values. The remaining tests cover
// local refusals and the --human layouts.
std::vector<std::string> cmd(std::vector<std::string> words, const std::vector<std::string>& more) {
  words.insert(words.begin(), "business");
  words.push_back("--qz-access-token=user-tok");
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// A --business-id flag fills business_id, and an empty flag leaves the body's own value. A missing
// post_info is added as {}, and any present non-null value is kept, even an empty string or array;
// post_info null counts as missing. Keys go out sorted, and <&> in a body value is escaped. A body
// that is not a JSON object is refused before any field check.
TEST(BusinessVideoPublish, BodyMergeEnsuresPostInfoAndChecks) {
  auto sent = [](const std::string& body) {
    return Sent{.method = "POST", .path = "/business/video/publish/", .body = body, .token = "user-tok"};
  };
  // Each accepted publish expects the reply's share_id echoed as indented JSON.
  const std::string published = "{\n  \"share_id\": \"sh-1\"\n}\n";
  // The same checks refuse a dry run.
  const std::vector<CommandCase> refusals = {
      {.args = {"--body={\"video_url\":\"v\",\"post_info\":null}"},
       .status = 1,
       .err = "Error: missing required fields: [business_id post_info]\n"},
      {.args = {"--body={\"business_id\":\"B\"}"}, .status = 1, .err = "Error: missing required fields: [video_url]\n"},
      {.args = {"--body=[1]"},
       .status = 1,
       .err =
           "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface "
           "{}\n"},
  };
  std::vector<CommandCase> sends = {
      {{"--body={\"video_url\":\"https://v\"}", "--business-id=B"},
       sent(R"({"business_id":"B","post_info":{},"video_url":"https://v"})"),
       0,
       published},
      {{"--body={\"video_url\":\"v\",\"business_id\":\"body\",\"post_info\":\"\"}", "--business-id="},
       sent(R"({"business_id":"body","post_info":"","video_url":"v"})"),
       0,
       published},
      {{"--body={\"post_info\":[],\"x\":\"<&>\"}", "--business-id=B", "--video-url=v"},
       sent(R"({"business_id":"B","post_info":[],"video_url":"v","x":"\u003c\u0026\u003e"})"),
       0,
       published},
  };
  // The refusals are appended to both lists, so the same checks must reject the request whether it
  // would be sent or only printed.
  sends.insert(sends.end(), refusals.begin(), refusals.end());
  // The last dry-run case has no --body at all, so the two flags alone build a valid body with
  // post_info {}.
  std::vector<CommandCase> dryRuns = {
      {.args = {"--body={\"video_url\":\"https://v\"}", "--business-id=B"},
       .out = "{\n  \"business_id\": \"B\",\n  \"post_info\": {},\n  \"video_url\": \"https://v\"\n}\n",
       .err = kBodyBanner},
      {.args = {"--body={\"video_url\":\"v\",\"business_id\":\"body\",\"post_info\":\"\"}", "--business-id="},
       .out = "{\n  \"business_id\": \"body\",\n  \"post_info\": \"\",\n  \"video_url\": \"v\"\n}\n",
       .err = kBodyBanner},
      {.args = {"--body={\"post_info\":[],\"x\":\"<&>\"}", "--business-id=B", "--video-url=v"},
       .out = "{\n  \"business_id\": \"B\",\n  \"post_info\": [],\n  \"video_url\": \"v\",\n  \"x\": "
              "\"\\u003c\\u0026\\u003e\"\n}\n",
       .err = kBodyBanner},
      {.args = {"--business-id=B", "--video-url=v"},
       .out = "{\n  \"business_id\": \"B\",\n  \"post_info\": {},\n  \"video_url\": \"v\"\n}\n",
       .err = kBodyBanner},
  };
  dryRuns.insert(dryRuns.end(), refusals.begin(), refusals.end());
  const std::vector<std::string> publish = cmd({"video", "publish"}, {});
  const Reply answer = Reply::ok(R"({"share_id":"sh-1"})");
  runCommandCases(sends, {.prefix = publish, .reply = answer, .reply_path = "/business/video/publish/"});
  runCommandCases(dryRuns, {.prefix = publish, .suffix = {"--dry-run"}, .reply = answer});
}

// In --human mode, stdout carries only the share_id and the progress note goes to stderr.
TEST(BusinessVideoPublish, HumanMode) {
  runCommandCases({
      {.args = cmd({"video", "publish"}, {"--business-id=B", "--video-url=v", "--human"}),
       .sent = Sent{.method = "POST",
                    .path = "/business/video/publish/",
                    .body = R"({"business_id":"B","post_info":{},"video_url":"v"})",
                    .token = "user-tok"},
       .out = "sh-1\n",
       .err = "publish task started: share_id=sh-1 (poll status via 'qzcli business publish status')\n",
       .reply = Reply::ok(R"({"share_id":"sh-1"})")},
  });
}

// list drops a negative cursor and a zero max_count from the query, but keeps --ad-post-only=false
// inside a filters JSON object. --video-ids, --exclude-video-ids and --fields become JSON arrays
// of strings. Query keys are sorted and percent-encoded, so the filters value starts with %7B%22
// for an opening brace and quote.
TEST(BusinessVideo, ReadQueries) {
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = query, .token = "user-tok"};
  };
  runCommandCases({
      {cmd({"video", "list"}, {"--business-id=B", "--cursor=-5", "--max-count=0"}),
       get("/business/video/list/", "business_id=B"), 0, "{}\n"},
      {cmd({"video", "list"}, {"--business-id=B", "--ad-post-only=false"}),
       get("/business/video/list/", "business_id=B&filters=%7B%22ad_post_only%22%3Afalse%7D"), 0, "{}\n"},
      {cmd({"video", "list"},
           {"--business-id=B", "--video-ids=1,2", "--fields=item_id", "--cursor=9", "--max-count=20"}),
       get("/business/video/list/",
           "business_id=B&cursor=9&fields=%5B%22item_id%22%5D&filters=%7B%22video_ids%22%3A%5B%221%22%2C%222%22%5D%7D&"
           "max_count=20"),
       0, "{}\n"},
      {cmd({"video", "recommend"}, {"--business-id=B", "--video-ids=1", "--exclude-video-ids=2",
                                    "--time=PAST_ONE_MONTH", "--objective-type=REACH"}),
       get("/business/video/recommend/",
           "business_id=B&exclude_video_ids=%5B%222%22%5D&objective_type=REACH&time=PAST_ONE_MONTH&video_ids=%5B%221%"
           "22%5D"),
       0, "{}\n"},
      {cmd({"video", "settings"}, {"--business-id=B"}), get("/business/video/settings/", "business_id=B"), 0, "{}\n"},
      {cmd({"publish", "status"}, {"--business-id=B", "--publish-id=P"}),
       get("/business/publish/status/", "business_id=B&publish_id=P"), 0, "{}\n"},
  });
}

// list, recommend and settings share one refusal text that says where the business id comes from.
// publish status checks business_id before publish_id and uses shorter wording for the business
// id.
TEST(BusinessVideo, LocalChecks) {
  const std::string bid = "business_id is required (open_id from /qz_user/oauth2/token/)";
  runCommandCases({refused({"--business-id="}, bid)}, {.prefix = cmd({"video", "list"}, {})});
  runCommandCases({refused({"--business-id="}, bid)}, {.prefix = cmd({"video", "recommend"}, {})});
  runCommandCases({refused({"--business-id="}, bid)}, {.prefix = cmd({"video", "settings"}, {})});
  runCommandCases(
      {
          refused({"--business-id=", "--publish-id="}, "business_id is required"),
          refused({"--business-id=B", "--publish-id="},
                  "publish_id is required (= share_id from /business/video/publish/)"),
      },
      {.prefix = cmd({"publish", "status"}, {})});
}

// Captions longer than 80 characters are cut to 79 plus an ellipsis, while an 80-character caption
// prints whole. The duration 12.34 prints as 12.3s, and missing numbers print as 0 or false.
// Paging goes to stderr, with cursor=0 and has_more=false for an empty reply. recommend shows a
// percentage of 0.1234 as 12.34%, settings prints its options in brackets, and publish status adds
// post_ids and reason only when the reply has them.
TEST(BusinessVideo, HumanLayouts) {
  // The two lengths sit on either side of the caption limit: c81 is cut to its first 79
  // characters, and c80 prints in full.
  const std::string c80(80, 'c'), c81(81, 'd');
  runCommandCases(
      {
          {.args = cmd({"video", "list"}, {"--business-id=B"}),
           .out = "1  type=VIDEO  is_ad=true  views=10  likes=2  comments=3  shares=4  duration=12.3s\n  caption: " +
                  c81.substr(0, 79) +
                  "…\n  url: https://s\n2  type=  is_ad=false  views=0  likes=0  comments=0  shares=0  "
                  "duration=0.0s\n  caption: " +
                  c80 + "\n",
           .err = "cursor=5  has_more=true\n",
           .reply = Reply::ok(
               R"({"videos":[{"item_id":"1","media_type":"VIDEO","is_ad":true,"video_views":10,"likes":2,"comments":3,
          "shares":4,"video_duration":12.34,"caption":")" +
               c81 + R"(","share_url":"https://s"},
          {"item_id":"2","caption":")" +
               c80 + R"("}],"cursor":5,"has_more":true})")},
          {.args = cmd({"video", "list"}, {"--business-id=B"}),
           .err = "cursor=0  has_more=false\n",
           .reply = Reply::ok("{}")},
          {.args = cmd({"video", "recommend"}, {"--business-id=B"}),
           .out = "1  level=HIGH  views=5  likes=0  comments=0  shares=0  created=t\n  embed: https://e\n  audience: "
                  "US 12.34%\n",
           .reply =
               Reply::ok(R"({"videos":[{"item_id":"1","recommendation_level":"HIGH","video_views":5,"create_time":"t",
          "embed_url":"https://e","audience_countries":[{"country":"US","percentage":0.1234}]}]})")},
          {.args = cmd({"video", "settings"}, {"--business-id=B"}),
           .out = "privacy_level_options: [PUBLIC SELF_ONLY]\ncomment_disabled=false  duet_disabled=true  "
                  "stitch_disabled=false\n"
                  "max_video_post_duration_sec=600\n",
           .reply = Reply::ok(
               R"({"privacy_level_options":["PUBLIC","SELF_ONLY"],"duet_disabled":true,"max_video_post_duration_sec":600})")},
          {.args = cmd({"publish", "status"}, {"--business-id=B", "--publish-id=P"}),
           .out = "status=PROCESSING_DOWNLOAD\n",
           .reply = Reply::ok(R"({"status":"PROCESSING_DOWNLOAD"})")},
          {.args = cmd({"publish", "status"}, {"--business-id=B", "--publish-id=P"}),
           .out = "status=FAILED  post_ids=[1 2]  reason=bad url\n",
           .reply = Reply::ok(R"({"status":"FAILED","post_ids":["1","2"],"reason":"bad url"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
