// business message auto-message and direct-reply: two token modes side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/runtime.hpp"
#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Tests the business message auto-message and direct-reply commands, which use two token modes:
// some send the configured token, others need a user token passed with --qz-access-token.
// commands() is the shared table of each command's arguments without a token flag, its path, its
// mode and its canned reply, and withUserToken adds kUserToken for the user-token mode. The tests
// check which token each command sends, that a missing token stops even a dry run, the bodies and
// queries, the order of local checks, and the --human lines, including replies without data and
// platform errors.
const std::string kUserToken = "act.user-token";

// One row of the table-driven tests: the mode decides which token flag is added and expected, and
// data is the reply the server returns.
struct Cmd {
  std::vector<std::string> args;  // without any token flag
  std::string path;
  // True for commands that need --qz-access-token; false ones send the token from the environment,
  // kTestToken in these tests.
  bool userToken;
  // When this is not {}, the expected plain output is the created auto_message pretty-printed.
  std::string data = "{}";
};

// The function-local static is built once and returned by reference, so tests can index it, as
// commands()[0] for create, without copying. The first five rows use the configured token and the
// last three the user token; only create and update carry an auto_message reply.
const std::vector<Cmd>& commands() {
  static const std::vector<Cmd> all = {
      {{"business", "message", "auto-message", "create", "--business-id=B", "--auto-message-type=WELCOME_MESSAGE"},
       "/business/message/auto_message/create/", false, R"({"auto_message":{"auto_message_id":"am1"}})"},
      {{"business", "message", "auto-message", "update", "--business-id=B", "--auto-message-id=am1",
        "--auto-message-type=WELCOME_MESSAGE"},
       "/business/message/auto_message/update/", false, R"({"auto_message":{"auto_message_id":"am1"}})"},
      {{"business", "message", "auto-message", "get", "--business-id=B", "--auto-message-type=CHAT_PROMPT"},
       "/business/message/auto_message/get/", false},
      {{"business", "message", "auto-message", "status", "update", "--business-id=B",
        "--auto-message-type=CHAT_PROMPT", "--operation-status=ENABLE"},
       "/business/message/auto_message/status/update/", false},
      {{"business", "message", "direct-reply", "get", "--business-id=B", "--direct-reply-type=COMMENT_TO_MESSAGE"},
       "/business/message/direct_reply/get/", false},
      {{"business", "message", "auto-message", "delete", "--business-id=B", "--auto-message-type=CHAT_PROMPT",
        "--auto-message-id=am1"},
       "/business/message/auto_message/delete/", true},
      {{"business", "message", "auto-message", "sort", "--business-id=B", "--auto-message-type=CHAT_PROMPT",
        "--auto-message-ids=a"},
       "/business/message/auto_message/sort/", true},
      {{"business", "message", "direct-reply", "update", "--business-id=B", "--direct-reply-type=COMMENT_TO_MESSAGE",
        "--operation-status=ENABLE"},
       "/business/message/direct_reply/update/", true},
  };
  return all;
}

// args is taken by value, so the flag is appended to a copy and the caller's list stays unchanged.
std::vector<std::string> withUserToken(std::vector<std::string> args) {
  args.push_back("--qz-access-token=" + kUserToken);
  return args;
}

// Builds one case per table row. User-token rows get the token flag and must send kUserToken; the
// others must send kTestToken. The expected output is the reply pretty-printed.
TEST(BizAutoMessageToken, EachCommandSendsTheTokenOfItsMode) {
  auto sent = [](const std::string& method, const Cmd& c) {
    return Sent{.method = method, .path = c.path, .token = c.userToken ? kUserToken : std::string(kTestToken)};
  };
  const std::string created = "{\n  \"auto_message\": {\n    \"auto_message_id\": \"am1\"\n  }\n}\n";
  std::vector<CommandCase> cases;
  for (const Cmd& c : commands()) {
    // Only the two paths ending in /get/ become GET; status update ends in /update/ and stays
    // POST.
    const std::string method = c.path.ends_with("/get/") ? "GET" : "POST";
    cases.push_back({.args = c.userToken ? withUserToken(c.args) : c.args,
                     .sent = sent(method, c),
                     .out = c.data == "{}" ? "{}\n" : created,
                     .reply = Reply::ok(c.data)});
  }
  runCommandCases(cases, {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// With QUAZEL_ACCESS_TOKEN emptied, configured-token commands fail with the runtime's guidance
// text. User-token commands, given an empty --qz-access-token, fail with their own message. Both
// exit 1. Every write also gets --dry-run, so the token check runs before any dry-run output.
TEST(BizAutoMessageToken, MissingTokenStopsEvenTheDryRun) {
  // The expected text comes from missingTokenGuidance itself, so the test follows whatever that
  // function returns for an empty argument.
  const std::string guidance = "Error: " + qz::cli::missingTokenGuidance("") + "\n";
  const std::string userMessage =
      "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n";
  std::vector<CommandCase> cases;
  for (const Cmd& c : commands()) {
    auto args = c.args;
    if (c.userToken) args.push_back("--qz-access-token=");
    if (c.path.find("/get/") == std::string::npos) args.push_back("--dry-run");
    cases.push_back({.args = args, .status = 1, .err = c.userToken ? userMessage : guidance});
  }
  runCommandCases(cases, {.env = {{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}}});
}

// Each content flag fills one nested record in the create body: --welcome-content fills
// welcome_message, --question and --answer fill suggested_question, and --title and --chat-content
// fill chat_prompt. A record appears only when one of its flags is non-empty, as the empty
// --welcome-content in the last case shows. The human line reports the id from the reply, am9, not
// the table's am1.
TEST(BizAutoMessageCreate, ContentRecordsFromFlags) {
  auto sent = [](const std::string& body) {
    return Sent{.method = "POST", .path = "/business/message/auto_message/create/", .body = body};
  };
  const std::string head = R"({"business_id":"B","auto_message_type":"WELCOME_MESSAGE")";
  const std::string out = "auto_message created  id=am9  type=WELCOME_MESSAGE\n";
  runCommandCases(
      {
          {{}, sent(head + "}"), 0, out},
          {{"--welcome-content=Hi", "--question=Q?"},
           sent(head + R"(,"welcome_message":{"content":"Hi"},"suggested_question":{"question":"Q?"}})"),
           0,
           out},
          {{"--answer=A"}, sent(head + R"(,"suggested_question":{"answer":"A"}})"), 0, out},
          {{"--title=T", "--chat-content=C", "--welcome-content="},
           sent(head + R"(,"chat_prompt":{"title":"T","content":"C"}})"),
           0,
           out},
      },
      {.prefix = commands()[0].args,
       .suffix = {"--human"},
       .reply = Reply::ok(R"({"auto_message":{"auto_message_id":"am9"}})"),
       .reply_path = "/business/message/auto_message/create/"});
}

TEST(BizAutoMessage, DryRunsEscapeOrNotByCommand) {
  runCommandCases({
      {.args = with(commands()[0].args, {"--welcome-content=a&b", "--dry-run", "--business-id="}),
       .out = "{\n  \"business_id\": \"\",\n  \"auto_message_type\": \"WELCOME_MESSAGE\",\n"
              "  \"welcome_message\": {\n    \"content\": \"a\\u0026b\"\n  }\n}\n",
       .err = kBodyBanner},
      {.args = withUserToken({"business", "message", "auto-message", "sort", "--business-id=B",
                              "--auto-message-type=CHAT_PROMPT", "--auto-message-ids=x&1,y", "--dry-run"}),
       .out = "{\n  \"business_id\": \"B\",\n  \"auto_message_type\": \"CHAT_PROMPT\",\n"
              "  \"auto_message_ids\": [\n    \"x&1\",\n    \"y\"\n  ]\n}\n",
       .err = kBodyBanner},
      {.args = {"business", "message", "auto-message", "status", "update", "--business-id=B",
                "--auto-message-type=CHAT_PROMPT", "--operation-status=DISABLE", "--dry-run"},
       .out = "{\n  \"business_id\": \"B\",\n  \"auto_message_type\": \"CHAT_PROMPT\",\n"
              "  \"operation_status\": \"DISABLE\"\n}\n",
       .err = kBodyBanner},
  });
}

// Several fields are left empty in each case to show which check comes first: business_id before
// the type, and in update the empty auto_message_id before the empty type. The same field gets
// different help text per command, as auto_message_type in create versus delete and
// direct_reply_type in get versus update.
TEST(BizAutoMessage, LocalChecksInOrder) {
  runCommandCases({
      refused({"business", "message", "auto-message", "create", "--business-id=", "--auto-message-type="},
              "business_id is required (use open_id from /qz_user/oauth2/token/)"),
      refused({"business", "message", "auto-message", "create", "--business-id=B", "--auto-message-type="},
              "auto_message_type is required (WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT)"),
      refused({"business", "message", "auto-message", "update", "--business-id=B",
               "--auto-message-id=", "--auto-message-type="},
              "auto_message_id is required"),
      refused({"business", "message", "auto-message", "get", "--business-id=", "--auto-message-type=X"},
              "business_id is required (use open_id from /qz_user/oauth2/token/)"),
      refused({"business", "message", "auto-message", "status", "update", "--business-id=B", "--auto-message-type=X",
               "--operation-status="},
              "operation_status is required (ENABLE / DISABLE)"),
      refused(
          {"business", "message", "direct-reply", "get", "--business-id=", "--direct-reply-type="},
          "business_id is required (open_id from /qz_user/oauth2/token/, or creator_id from /qz_user/token_info/get/)"),
      refused({"business", "message", "direct-reply", "get", "--business-id=B", "--direct-reply-type="},
              "direct_reply_type is required (e.g. COMMENT_TO_MESSAGE)"),
      refused(withUserToken({"business", "message", "auto-message", "delete", "--business-id=B",
                             "--auto-message-type=", "--auto-message-id="}),
              "auto_message_type is required (SUGGESTED_QUESTION or CHAT_PROMPT)"),
      refused(withUserToken({"business", "message", "auto-message", "sort", "--business-id=B", "--auto-message-type=X",
                             "--auto-message-ids="}),
              "auto_message_ids is required (non-empty list)"),
      refused(withUserToken({"business", "message", "direct-reply", "update", "--business-id=B",
                             "--direct-reply-type=", "--operation-status=ENABLE"}),
              "direct_reply_type is required (COMMENT_TO_MESSAGE)"),
  });
}

// The GET query lists its keys sorted. The human layout prints a header with the message count,
// then one indented line per message followed by the content of whichever record it carries,
// leaving missing fields blank. The chat prompt title is quoted with its inner quotes escaped. The
// second case checks only that --auto-message-id adds auto_message_id=7 to the query.
TEST(BizAutoMessageGet, QueryAndHumanLayout) {
  const std::vector<std::string> get = {"business", "message",         "auto-message",
                                        "get",      "--business-id=B", "--auto-message-type=ANY"};
  runCommandCases({
      {.args = with(get, {"--human"}),
       .sent = Sent{.method = "GET",
                    .path = "/business/message/auto_message/get/",
                    .raw_query = "auto_message_type=ANY&business_id=B"},
       .out = "business_id=B  type=ANY  status=ENABLE  count=3\n"
              "  id=1  type=WELCOME_MESSAGE  audit=PASS\n"
              "    welcome: Hi\n"
              "  id=2  type=SUGGESTED_QUESTION  audit=\n"
              "    Q: Q\n    A: A\n"
              "  id=3  type=  audit=\n"
              "    prompt: title=\"T \\\"x\\\"\" content=\"c\"\n",
       .reply = Reply::ok(R"({"business_id":"B","operation_status":"ENABLE",
      "auto_messages":[
        {"auto_message_id":"1","auto_message_type":"WELCOME_MESSAGE","audit_status":"PASS","welcome_message":{"content":"Hi"}},
        {"auto_message_id":"2","auto_message_type":"SUGGESTED_QUESTION","suggested_question":{"question":"Q","answer":"A"}},
        {"auto_message_id":"3","chat_prompt":{"title":"T \"x\"","content":"c"}}]})")},
      {.args = with(get, {"--auto-message-id=7"}),
       .sent = Sent{.method = "GET", .path = "/business/message/auto_message/get/", .keys = {{"auto_message_id", "7"}}},
       .out = "{}\n"},
  });
}

// Each write prints its own summary. update reports the id from the reply (am2, not the flag's
// am1), delete reports its flags, and sort counts every id across repeated --auto-message-ids
// flags. status update prints from its flags even when the reply data is null. The second run
// shows that the repeated flags are joined in order into c, a, b.
TEST(BizAutoMessage, HumanLinesOfTheWrites) {
  runCommandCases(
      {
          {.args = {"business", "message", "auto-message", "update", "--business-id=B", "--auto-message-id=am1",
                    "--auto-message-type=CHAT_PROMPT", "--title=T"},
           .out = "auto_message updated  id=am2  type=CHAT_PROMPT\n",
           .reply = Reply::ok(R"({"auto_message":{"auto_message_id":"am2"}})")},
          {.args = withUserToken({"business", "message", "auto-message", "delete", "--business-id=B",
                                  "--auto-message-type=CHAT_PROMPT", "--auto-message-id=am1"}),
           .out = "deleted auto_message_id=am1 type=CHAT_PROMPT\n",
           .reply = Reply::ok("{}")},
          {.args = withUserToken({"business", "message", "auto-message", "sort", "--business-id=B",
                                  "--auto-message-type=CHAT_PROMPT", "--auto-message-ids=c,a", "--auto-message-ids=b"}),
           .out = "sorted 3 chat prompts (type=CHAT_PROMPT)\n",
           .reply = Reply::ok("{}")},
          {.args = {"business", "message", "auto-message", "status", "update", "--business-id=B",
                    "--auto-message-type=WELCOME_MESSAGE", "--operation-status=DISABLE"},
           .out = "auto_message status updated  type=WELCOME_MESSAGE  status=DISABLE\n",
           .reply = Reply::ok("null")},
          {.args = {"business", "message", "direct-reply", "get", "--business-id=B",
                    "--direct-reply-type=COMMENT_TO_MESSAGE"},
           .out = "business_id=B  direct_reply_type=  status=ENABLE\n",
           .reply = Reply::ok(R"({"business_id":"B","operation_status":"ENABLE"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  runCommandCases({
      {withUserToken({"business", "message", "auto-message", "sort", "--business-id=B",
                      "--auto-message-type=CHAT_PROMPT", "--auto-message-ids=c,a", "--auto-message-ids=b"}),
       Sent{.method = "POST",
            .path = "/business/message/auto_message/sort/",
            .body = R"({"business_id":"B","auto_message_type":"CHAT_PROMPT","auto_message_ids":["c","a","b"]})",
            .token = kUserToken},
       0, "{}\n"},
  });
}

// rawJSON supplies the whole reply envelope. direct-reply update succeeds on an envelope with no
// data field and prints from its flags, while status update on such an envelope fails to decode
// and exits 1.
TEST(BizDirectReplyUpdate, AnswerWithoutDataSucceeds) {
  runCommandCases({
      {.args = withUserToken({"business", "message", "direct-reply", "update", "--business-id=B",
                              "--direct-reply-type=COMMENT_TO_MESSAGE", "--operation-status=ENABLE", "--human"}),
       .sent =
           Sent{.method = "POST",
                .path = "/business/message/direct_reply/update/",
                .body = R"({"business_id":"B","direct_reply_type":"COMMENT_TO_MESSAGE","operation_status":"ENABLE"})",
                .token = kUserToken},
       .out = "direct_reply.COMMENT_TO_MESSAGE updated to ENABLE for business_id=B\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","request_id":"r"})")},
      // The other writes need their data.
      {.args = {"business", "message", "auto-message", "status", "update", "--business-id=B", "--auto-message-type=X",
                "--operation-status=ENABLE", "--human"},
       .sent = Sent{.method = "POST", .path = "/business/message/auto_message/status/update/"},
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
  });
}

// A non-zero code in the reply becomes an error carrying the code, message and request id, with
// exit status 1.
TEST(BizAutoMessage, PlatformErrorPassesThrough) {
  runCommandCases({
      {.args = commands()[0].args,
       .sent = Sent{.method = "POST", .path = "/business/message/auto_message/create/"},
       .status = 1,
       .err = "Error: quazel api error: code=40100 message=\"REVIEWING\" request_id=rid-2\n",
       .reply = Reply::apiError(40100, "REVIEWING", "rid-2")},
  });
}

}  // namespace QZ_TU
