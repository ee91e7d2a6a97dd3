// business message: capabilities, content and conversation lists, media upload and download,
// send. All of them take the user token of --qz-access-token.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// User token that line() passes through --qz-access-token and that the checked requests carry.
const std::string kUserToken = "act.user-token";
// Full stderr text for an empty user token, Error: prefix included, shared by the token tests
// below.
const std::string kTokenMessage =
    "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n";

// Unlike mention(), this adds no command words, so the caller gives the whole command. The case
// flags come after the token and --business-id=OPEN_ID, so a flag such as --business-id= given
// here replaces the default.
std::vector<std::string> line(std::vector<std::string> words, std::vector<std::string> flags) {
  words.push_back("--qz-access-token=" + kUserToken);
  words.push_back("--business-id=OPEN_ID");
  words.insert(words.end(), flags.begin(), flags.end());
  return words;
}

// Both cases have empty args, so the shared prefix is the whole command line. The request carries
// the --qz-access-token value whether QUAZEL_ACCESS_TOKEN is empty or holds another token. The
// call succeeds with QUAZEL_ADVERTISER_ID empty.
TEST(BizMessageToken, UserTokenReachesTheServerWithOrWithoutAMarketingToken) {
  const Sent sent{.method = "GET",
                  .path = "/business/message/capabilities/get/",
                  .raw_query = "business_id=OPEN_ID&capability_types=%5B%22IMAGE_SEND%22%5D",
                  .token = kUserToken};
  const std::string out = "{\n  \"capability_infos\": []\n}\n";
  runCommandCases(
      {
          {.args = {}, .sent = sent, .out = out, .env = {{"QUAZEL_ACCESS_TOKEN", ""}}},
          {.args = {}, .sent = sent, .out = out, .env = {{"QUAZEL_ACCESS_TOKEN", "marketing-token"}}},
      },
      {.prefix = line({"business", "message", "capabilities", "get"}, {"--capability-types=IMAGE_SEND"}),
       .reply = Reply::ok(R"({"capability_infos":[]})"),
       .reply_path = "/business/message/capabilities/get/",
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// The shared suffix sets an empty --qz-access-token. Each command then fails with the token
// message and status 1, including the dry runs and a send whose body is otherwise complete.
TEST(BizMessageToken, EmptyUserTokenSendsNothingEvenForADryRun) {
  runCommandCases(
      {
          {.args = {"business", "message", "content", "list", "--business-id=B", "--conversation-id=C"},
           .status = 1,
           .err = kTokenMessage},
          {.args = {"business", "message", "send", "--body={\"business_id\":\"B\",\"message_type\":\"TEXT\"}",
                    "--dry-run"},
           .status = 1,
           .err = kTokenMessage},
          {.args = {"business", "message", "media", "upload", "--business-id=B", "--file=x.png", "--dry-run"},
           .status = 1,
           .err = kTokenMessage},
      },
      {.suffix = {"--qz-access-token="}});
}

// With both business id and capability types empty, business_id is reported first. send checks
// required body fields even with --dry-run, unlike the mention dry runs. With an empty
// --business-id and an array body, the body-shape error is the one reported. Media download names
// message_id when both it and media_id are empty.
TEST(BizMessage, LocalChecksInOrder) {
  runCommandCases({
      refused(line({"business", "message", "capabilities", "get"}, {"--business-id=", "--capability-types="}),
              "business_id is required"),
      refused(line({"business", "message", "capabilities", "get"}, {"--capability-types="}),
              "capability_types is required (e.g. IMAGE_SEND)"),
      refused(line({"business", "message", "content", "list"}, {"--conversation-id="}), "conversation_id is required"),
      refused(line({"business", "message", "conversation", "list"}, {"--conversation-type="}),
              "conversation_type is required (STRANGER / SINGLE)"),
      refused(line({"business", "message", "media", "upload"}, {"--file="}), "file path is required"),
      refused(line({"business", "message", "media", "download"},
                   {"--conversation-id=C", "--message-id=", "--media-id=", "--media-type=IMAGE"}),
              "message_id is required"),
      refused(line({"business", "message", "media", "download"},
                   {"--conversation-id=C", "--message-id=M", "--media-id=D", "--media-type="}),
              "media_type is required (IMAGE / VIDEO)"),
      refused(line({"business", "message", "send"}, {"--body={\"business_id\":\"B\"}", "--dry-run"}),
              "missing required fields: [message_type]"),
      refused(line({"business", "message", "send"}, {"--business-id=", "--body=[]"}),
              "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
  });
}

// --capability-types splits on commas into a JSON array in the query. In human mode an absent
// result prints false, while the JSON output leaves it absent. The second case names only the
// conversation keys with their plain values, so C+1 must reach the server unchanged.
TEST(BizMessageCapabilities, QueryAndHumanLayout) {
  const std::vector<std::string> get = {"business", "message", "capabilities", "get"};
  runCommandCases(
      {
          {.args = line(get, {"--capability-types=IMAGE_SEND,X", "--human"}),
           .sent = Sent{.method = "GET",
                        .path = "/business/message/capabilities/get/",
                        .raw_query = "business_id=OPEN_ID&capability_types=%5B%22IMAGE_SEND%22%2C%22X%22%5D",
                        .token = kUserToken},
           .out = "IMAGE_SEND  true\nX  false\n"},
          {.args = line(get, {"--capability-types=IMAGE_SEND", "--conversation-id=C+1", "--conversation-type=SINGLE"}),
           .sent = Sent{.method = "GET",
                        .path = "/business/message/capabilities/get/",
                        .keys = {{"conversation_id", "C+1"}, {"conversation_type", "SINGLE"}},
                        .token = kUserToken},
           .out =
               "{\n  \"capability_infos\": [\n    {\n      \"capability_type\": \"IMAGE_SEND\",\n"
               "      \"capability_result\": true\n    },\n    {\n      \"capability_type\": \"X\"\n    }\n  ]\n}\n"},
      },
      {.reply = Reply::ok(R"({"capability_infos":[{"capability_type":"IMAGE_SEND","capability_result":true},
                                                    {"capability_type":"X"}]})")});
}

// Human mode prints one row per message: id, timestamp, type, sender -> recipient, then the text
// body. A message without text ends in two spaces, template and reaction data do not appear, and a
// footer counts messages and participants.
TEST(BizMessageContentList, HumanLayout) {
  runCommandCases({
      {.args = line({"business", "message", "content", "list"}, {"--conversation-id=C", "--human"}),
       .sent = Sent{.method = "GET",
                    .path = "/business/message/content/list/",
                    .raw_query = "business_id=OPEN_ID&conversation_id=C",
                    .token = kUserToken},
       .out = "m1  ts=1700000000000  type=TEXT  u1 -> b1  hello\n"
              "m2  ts=5  type=IMAGE  b1 -> u1  \n"
              "(messages=2  participants=2)\n",
       .reply = Reply::ok(R"({"messages":[
      {"message_id":"m1","timestamp":1700000000000,"message_type":"TEXT","sender":"u1","recipient":"b1","text":{"body":"hello"}},
      {"message_id":"m2","timestamp":5,"message_type":"IMAGE","sender":"b1","recipient":"u1","image":{"media_id":"x"},
       "template":{"type":"T","buttons":[{"id":"1"}]},"reactions":[{"emoji":"+","timestamp":1}]}],
      "participants":[{"id":"u1","is_follower":true},{"id":"b1"}]})")},
  });
}

// Each case gives only extra flags; the prefix holds the command and type. Here --cursor=0 is
// sent, unlike in the mention lists. --limit is dropped when it is 0 or -3.
TEST(BizMessageConversationList, CursorAndLimit) {
  auto get = [](const std::string& query) {
    return Sent{
        .method = "GET", .path = "/business/message/conversation/list/", .raw_query = query, .token = kUserToken};
  };
  const std::string base = "business_id=OPEN_ID&conversation_type=SINGLE";
  const std::string out = "{\n  \"conversations\": []\n}\n";
  runCommandCases(
      {
          {{}, get(base), 0, out},
          {{"--cursor=0"}, get(base + "&cursor=0"), 0, out},
          {{"--cursor=17", "--limit=500"}, get(base + "&cursor=17&limit=500"), 0, out},
          {{"--limit=0"}, get(base), 0, out},
          {{"--limit=-3"}, get(base), 0, out},
      },
      {.prefix = line({"business", "message", "conversation", "list"}, {"--conversation-type=SINGLE"}),
       .reply = Reply::ok(R"({"conversations":[]})")});
}

// Human mode prints each conversation id and update_time without referral data, then a footer with
// has_more, the reply's cursor as next_cursor, and the count. An empty reply still prints the
// footer with false, 0 and 0.
TEST(BizMessageConversationList, HumanLayoutAndPlatformError) {
  const std::vector<std::string> list = {"business", "message", "conversation", "list"};
  runCommandCases(
      {
          {.args = line(list, {"--conversation-type=STRANGER", "--human"}),
           .out = "c1  update_time=42\n(has_more=true  next_cursor=9  count=1)\n",
           .reply = Reply::ok(R"({"conversations":[{"conversation_id":"c1","update_time":42,
                    "referral":{"ad":[{"ad_id":"9","timestamp":3}],"short_link":[{"ref":"r"}]}}],"has_more":true,"cursor":9})")},
          {.args = line(list, {"--conversation-type=STRANGER", "--human"}),
           .out = "(has_more=false  next_cursor=0  count=0)\n",
           .reply = Reply::ok(R"({})")},
          {.args = line(list, {"--conversation-type=SINGLE"}),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"no scope\" request_id=rid-7\n",
           .reply = Reply::apiError(40002, "no scope", "rid-7")},
      },
      {.requests_unchecked = true});
}

TEST(BizMessageMediaUpload, SendsTheFilePartByPart) {
  auto upload = [](const std::string& mediaType) {
    return Sent{.method = "POST",
                .path = "/business/message/media/upload/",
                .parts = std::vector<Part>{{"business_id", "", "", "OPEN_ID"},
                                           {"media_type", "", "", mediaType},
                                           {"file", "photo.png", "application/octet-stream", "PNGDATA"}},
                .token = kUserToken};
  };
  runCommandCases(
      {
          {.args = line({"business", "message", "media", "upload"}, {"--file={dir}/photo.png", "--human"}),
           .sent = upload("IMAGE"),
           .out = "media_id=med-1\n"},
          {.args = line({"business", "message", "media", "upload"}, {"--file={dir}/photo.png", "--media-type=VIDEO"}),
           .sent = upload("VIDEO"),
           .out = "{\n  \"media_id\": \"med-1\"\n}\n"},
      },
      {.reply = Reply::ok(R"({"media_id":"med-1"})"),
       .setup = [](ApiEnv& env) { env.dir().file("photo.png", "PNGDATA"); }});
}

// A dry run succeeds for a file that does not exist, and its line shows media_type empty, though a
// real upload without --media-type sends IMAGE. Without --dry-run, the missing file ends in status
// 1.
TEST(BizMessageMediaUpload, DryRunAndMissingFile) {
  runCommandCases({
      {.args = line({"business", "message", "media", "upload"}, {"--file=dir/none.png", "--dry-run"}),
       .out = "would upload file dir/none.png with form fields: business_id=OPEN_ID media_type=\n",
       .err = "DRY RUN: not calling Quazel.\n"},
      {.args = line({"business", "message", "media", "upload"}, {"--file={dir}/none.png"}),
       .status = 1,
       .err = "Error: open {dir}/none.png: open {dir}/none.png: no such file or directory\n"},
  });
}

TEST(BizMessageMediaDownload, DryRunSendAndHuman) {
  const std::vector<std::string> download = {"business", "message", "media", "download"};
  runCommandCases({
      {.args = line(download,
                    {"--conversation-id=C&1", "--message-id=", "--media-id=D", "--media-type=IMAGE", "--dry-run"}),
       .out = "{\n  \"business_id\": \"OPEN_ID\",\n  \"conversation_id\": \"C\\u00261\",\n  \"message_id\": \"\",\n"
              "  \"media_id\": \"D\",\n  \"media_type\": \"IMAGE\"\n}\n",
       .err = kBodyBanner},
      {.args =
           line(download, {"--conversation-id=C", "--message-id=M", "--media-id=D", "--media-type=VIDEO", "--human"}),
       .sent =
           Sent{
               .method = "POST",
               .path = "/business/message/media/download/",
               .body =
                   R"({"business_id":"OPEN_ID","conversation_id":"C","message_id":"M","media_id":"D","media_type":"VIDEO"})",
               .token = kUserToken},
       .out = "download_url=https://dl/x?sig=1\n",
       .err = "(remember header: x-user: <qz-access-token> when fetching)\n",
       .reply = Reply::ok(R"({"download_url":"https://dl/x?sig=1"})")},
  });
}

TEST(BizMessageSend, OverridesDryRunAndHuman) {
  const std::string body = R"({"recipient":"C","business_id":"FROM_BODY","message_type":"TEXT","text":{"body":"a<b"}})";
  // The token is given here directly, since line() is not used.
  const std::vector<std::string> send = {"business", "message", "send", "--qz-access-token=" + kUserToken};
  const Sent sent{.method = "POST",
                  .path = "/business/message/send/",
                  .body = R"({"business_id":"FLAG","message_type":"TEXT","recipient":"C","text":{"body":"a\u003cb"}})",
                  .token = kUserToken};
  runCommandCases({
      {.args = with(send, {"--body=" + body, "--dry-run"}),
       .out = "{\n  \"business_id\": \"FROM_BODY\",\n  \"message_type\": \"TEXT\",\n  \"recipient\": \"C\",\n"
              "  \"text\": {\n    \"body\": \"a\\u003cb\"\n  }\n}\n",
       .err = kBodyBanner},
      {.args = with(send, {"--business-id=FLAG", "--body=-", "--human"}),
       .sent = sent,
       .out = "message_id=mid-1\n",
       .reply = Reply::ok(R"({"message":{"message_id":"mid-1"}})"),
       .stdin_text = body},
      {.args = with(send, {"--body=" + body, "--human"}),
       .sent = Sent{.method = "POST", .path = "/business/message/send/", .token = kUserToken},
       .out = "(no message_id — likely SENDER_ACTION; nothing actually sent)\n"},
      {.args = with(send, {"--body={}"}),
       .status = 1,
       .err = "Error: missing required fields: [business_id message_type]\n"},
  });
}

}  // namespace QZ_TU
