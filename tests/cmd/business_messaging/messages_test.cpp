// business message: capabilities, content and conversation lists, media upload and download,
// send. All of them take the user token of --qz-access-token.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kUserToken = "act.user-token";
const std::string kTokenMessage =
    "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n";

std::vector<std::string> line(std::vector<std::string> words, std::vector<std::string> flags) {
  words.push_back("--qz-access-token=" + kUserToken);
  words.push_back("--business-id=OPEN_ID");
  words.insert(words.end(), flags.begin(), flags.end());
  return words;
}

TEST(BizMessageToken, UserTokenReachesTheServerWithOrWithoutAMarketingToken) {
  for (const char* marketing : {"", "marketing-token"}) {
    ApiEnv env;
    env.server().on("/business/message/capabilities/get/", Reply::ok(R"({"capability_infos":[]})"));
    auto r = env.run(line({"business", "message", "capabilities", "get"}, {"--capability-types=IMAGE_SEND"}), "",
                     {{"QUAZEL_ACCESS_TOKEN", marketing}, {"QUAZEL_ADVERTISER_ID", ""}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().header("Access-Token"), kUserToken);
  }
}

TEST(BizMessageToken, EmptyUserTokenSendsNothingEvenForADryRun) {
  const std::vector<std::vector<std::string>> cases = {
      {"business", "message", "content", "list", "--business-id=B", "--conversation-id=C"},
      {"business", "message", "send", "--body={\"business_id\":\"B\",\"message_type\":\"TEXT\"}", "--dry-run"},
      {"business", "message", "media", "upload", "--business-id=B", "--file=x.png", "--dry-run"},
  };
  for (auto args : cases) {
    ApiEnv env;
    args.push_back("--qz-access-token=");
    auto r = env.run(args);
    EXPECT_EQ(r.status, 1) << args[2];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, kTokenMessage);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(BizMessage, LocalChecksInOrder) {
  runRefusals({}, {
      {line({"business", "message", "capabilities", "get"}, {"--business-id=", "--capability-types="}), "business_id is required"},
      {line({"business", "message", "capabilities", "get"}, {"--capability-types="}), "capability_types is required (e.g. IMAGE_SEND)"},
      {line({"business", "message", "content", "list"}, {"--conversation-id="}), "conversation_id is required"},
      {line({"business", "message", "conversation", "list"}, {"--conversation-type="}), "conversation_type is required (STRANGER / SINGLE)"},
      {line({"business", "message", "media", "upload"}, {"--file="}), "file path is required"},
      {line({"business", "message", "media", "download"}, {"--conversation-id=C", "--message-id=", "--media-id=", "--media-type=IMAGE"}), "message_id is required"},
      {line({"business", "message", "media", "download"}, {"--conversation-id=C", "--message-id=M", "--media-id=D", "--media-type="}), "media_type is required (IMAGE / VIDEO)"},
      {line({"business", "message", "send"}, {"--body={\"business_id\":\"B\"}", "--dry-run"}), "missing required fields: [message_type]"},
      {line({"business", "message", "send"}, {"--business-id=", "--body=[]"}), "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
  });
}

TEST(BizMessageCapabilities, QueryAndHumanLayout) {
  ApiEnv env;
  env.server().on("/business/message/capabilities/get/",
                  Reply::ok(R"({"capability_infos":[{"capability_type":"IMAGE_SEND","capability_result":true},
                                                    {"capability_type":"X"}]})"));
  auto r = env.run(line({"business", "message", "capabilities", "get"}, {"--capability-types=IMAGE_SEND,X", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "IMAGE_SEND  true\nX  false\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/business/message/capabilities/get/");
  EXPECT_EQ(req.raw_query, "business_id=OPEN_ID&capability_types=%5B%22IMAGE_SEND%22%2C%22X%22%5D");

  r = env.run(line({"business", "message", "capabilities", "get"},
                   {"--capability-types=IMAGE_SEND", "--conversation-id=C+1", "--conversation-type=SINGLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  auto last = env.server().requests().back();
  EXPECT_EQ(last.q("conversation_id"), "C+1");
  EXPECT_EQ(last.q("conversation_type"), "SINGLE");
  EXPECT_EQ(r.out, "{\n  \"capability_infos\": [\n    {\n      \"capability_type\": \"IMAGE_SEND\",\n"
                   "      \"capability_result\": true\n    },\n    {\n      \"capability_type\": \"X\"\n    }\n  ]\n}\n");
}

TEST(BizMessageContentList, HumanLayout) {
  ApiEnv env;
  env.server().on("/business/message/content/list/", Reply::ok(R"({"messages":[
      {"message_id":"m1","timestamp":1700000000000,"message_type":"TEXT","sender":"u1","recipient":"b1","text":{"body":"hello"}},
      {"message_id":"m2","timestamp":5,"message_type":"IMAGE","sender":"b1","recipient":"u1","image":{"media_id":"x"},
       "template":{"type":"T","buttons":[{"id":"1"}]},"reactions":[{"emoji":"+","timestamp":1}]}],
      "participants":[{"id":"u1","is_follower":true},{"id":"b1"}]})"));
  auto r = env.run(line({"business", "message", "content", "list"}, {"--conversation-id=C", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "m1  ts=1700000000000  type=TEXT  u1 -> b1  hello\n"
            "m2  ts=5  type=IMAGE  b1 -> u1  \n"
            "(messages=2  participants=2)\n");
  EXPECT_EQ(env.server().only().raw_query, "business_id=OPEN_ID&conversation_id=C");
}

TEST(BizMessageConversationList, CursorAndLimit) {
  struct Case {
    std::vector<std::string> flags;
    std::string query;
  };
  const std::string base = "business_id=OPEN_ID&conversation_type=SINGLE";
  const std::vector<Case> cases = {
      {{}, base},
      {{"--cursor=0"}, "business_id=OPEN_ID&conversation_type=SINGLE&cursor=0"},
      {{"--cursor=17", "--limit=500"}, "business_id=OPEN_ID&conversation_type=SINGLE&cursor=17&limit=500"},
      {{"--limit=0"}, base},
      {{"--limit=-3"}, base},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/business/message/conversation/list/", Reply::ok(R"({"conversations":[]})"));
    std::vector<std::string> flags = {"--conversation-type=SINGLE"};
    flags.insert(flags.end(), c.flags.begin(), c.flags.end());
    auto r = env.run(line({"business", "message", "conversation", "list"}, flags));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
}

TEST(BizMessageConversationList, HumanLayoutAndPlatformError) {
  ApiEnv env;
  env.server().on("/business/message/conversation/list/",
                  Reply::ok(R"({"conversations":[{"conversation_id":"c1","update_time":42,
                    "referral":{"ad":[{"ad_id":"9","timestamp":3}],"short_link":[{"ref":"r"}]}}],"has_more":true,"cursor":9})"));
  auto r = env.run(line({"business", "message", "conversation", "list"}, {"--conversation-type=STRANGER", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "c1  update_time=42\n(has_more=true  next_cursor=9  count=1)\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/business/message/conversation/list/", Reply::ok(R"({})"));
  r = env.run(line({"business", "message", "conversation", "list"}, {"--conversation-type=STRANGER", "--human"}));
  EXPECT_EQ(r.out, "(has_more=false  next_cursor=0  count=0)\n");

  env.server().on("/business/message/conversation/list/", Reply::apiError(40002, "no scope", "rid-7"));
  r = env.run(line({"business", "message", "conversation", "list"}, {"--conversation-type=SINGLE"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"no scope\" request_id=rid-7\n");
}

TEST(BizMessageMediaUpload, SendsTheFilePartByPart) {
  ApiEnv env;
  const std::string path = env.dir().file("photo.png", "PNGDATA");
  env.server().on("/business/message/media/upload/", Reply::ok(R"({"media_id":"med-1"})"));
  auto r = env.run(line({"business", "message", "media", "upload"}, {"--file=" + path, "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "media_id=med-1\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/business/message/media/upload/");
  EXPECT_EQ(req.header("Access-Token"), kUserToken);
  std::map<std::string, std::string> fields;
  for (const auto& p : req.parts)
    if (p.filename.empty()) fields[p.name] = p.content;
  EXPECT_EQ(fields, (std::map<std::string, std::string>{{"business_id", "OPEN_ID"}, {"media_type", "IMAGE"}}));
  ASSERT_FALSE(req.parts.empty());
  EXPECT_EQ(req.parts.back().name, "file");
  EXPECT_EQ(req.parts.back().filename, "photo.png");
  EXPECT_EQ(req.parts.back().content, "PNGDATA");

  r = env.run(line({"business", "message", "media", "upload"}, {"--file=" + path, "--media-type=VIDEO"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().part("media_type")->content, "VIDEO");
}

TEST(BizMessageMediaUpload, DryRunAndMissingFile) {
  ApiEnv env;
  auto r = env.run(line({"business", "message", "media", "upload"}, {"--file=dir/none.png", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel.\n");
  EXPECT_EQ(r.out, "would upload file dir/none.png with form fields: business_id=OPEN_ID media_type=\n");

  const std::string missing = (env.dir().path() / "none.png").string();
  r = env.run(line({"business", "message", "media", "upload"}, {"--file=" + missing}));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: open " + missing + ": ")) << r.err;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BizMessageMediaDownload, DryRunSendAndHuman) {
  ApiEnv env;
  const std::vector<std::string> flags = {"--conversation-id=C&1", "--message-id=", "--media-id=D", "--media-type=IMAGE"};
  auto dry = flags;
  dry.push_back("--dry-run");
  auto r = env.run(line({"business", "message", "media", "download"}, dry));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"OPEN_ID\",\n  \"conversation_id\": \"C\\u00261\",\n  \"message_id\": \"\",\n"
                   "  \"media_id\": \"D\",\n  \"media_type\": \"IMAGE\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/business/message/media/download/", Reply::ok(R"({"download_url":"https://dl/x?sig=1"})"));
  r = env.run(line({"business", "message", "media", "download"},
                   {"--conversation-id=C", "--message-id=M", "--media-id=D", "--media-type=VIDEO", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "download_url=https://dl/x?sig=1\n");
  EXPECT_EQ(r.err, "(remember header: x-user: <qz-access-token> when fetching)\n");
  EXPECT_EQ(env.server().only().body,
            R"({"business_id":"OPEN_ID","conversation_id":"C","message_id":"M","media_id":"D","media_type":"VIDEO"})");
}

TEST(BizMessageSend, OverridesDryRunAndHuman) {
  ApiEnv env;
  const std::string body = R"({"recipient":"C","business_id":"FROM_BODY","message_type":"TEXT","text":{"body":"a<b"}})";
  auto r = env.run({"business", "message", "send", "--qz-access-token=" + kUserToken, "--body=" + body, "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"FROM_BODY\",\n  \"message_type\": \"TEXT\",\n  \"recipient\": \"C\",\n"
                   "  \"text\": {\n    \"body\": \"a\\u003cb\"\n  }\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/business/message/send/", Reply::ok(R"({"message":{"message_id":"mid-1"}})"));
  r = env.run({"business", "message", "send", "--qz-access-token=" + kUserToken, "--business-id=FLAG", "--body=-", "--human"},
              body);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "message_id=mid-1\n");
  auto req = env.server().only();
  EXPECT_EQ(req.header("Access-Token"), kUserToken);
  EXPECT_EQ(req.body,
            R"({"business_id":"FLAG","message_type":"TEXT","recipient":"C","text":{"body":"a\u003cb"}})");

  env.server().on("/business/message/send/", Reply::ok(R"({})"));
  r = env.run({"business", "message", "send", "--qz-access-token=" + kUserToken, "--body=" + body, "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "(no message_id — likely SENDER_ACTION; nothing actually sent)\n");

  r = env.run({"business", "message", "send", "--qz-access-token=" + kUserToken, "--body={}"});
  EXPECT_EQ(r.err, "Error: missing required fields: [business_id message_type]\n");
}

}  // namespace QZ_TU
