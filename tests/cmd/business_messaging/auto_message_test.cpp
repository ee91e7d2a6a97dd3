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

const std::string kUserToken = "act.user-token";

struct Cmd {
  std::vector<std::string> args;  // without any token flag
  std::string path;
  bool userToken;
  std::string data = "{}";
};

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

std::vector<std::string> withUserToken(std::vector<std::string> args) {
  args.push_back("--qz-access-token=" + kUserToken);
  return args;
}

TEST(BizAutoMessageToken, EachCommandSendsTheTokenOfItsMode) {
  for (const Cmd& c : commands()) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto r = env.run(c.userToken ? withUserToken(c.args) : c.args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    ASSERT_EQ(r.status, 0) << c.path << ": " << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.header("Access-Token"), c.userToken ? kUserToken : std::string(kTestToken)) << c.path;
  }
}

TEST(BizAutoMessageToken, MissingTokenStopsEvenTheDryRun) {
  const std::string guidance = "Error: " + qz::cli::missingTokenGuidance("") + "\n";
  const std::string userMessage =
      "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n";
  for (const Cmd& c : commands()) {
    ApiEnv env;
    auto args = c.args;
    if (c.userToken) args.push_back("--qz-access-token=");
    if (c.path.find("/get/") == std::string::npos) args.push_back("--dry-run");
    auto r = env.run(args, "", {{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 1) << c.path;
    EXPECT_EQ(r.out, "") << c.path;
    EXPECT_EQ(r.err, c.userToken ? userMessage : guidance) << c.path;
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(BizAutoMessageCreate, ContentRecordsFromFlags) {
  struct Case {
    std::vector<std::string> flags;
    std::string body;
  };
  const std::string head = R"({"business_id":"B","auto_message_type":"WELCOME_MESSAGE")";
  const std::vector<Case> cases = {
      {{}, head + "}"},
      {{"--welcome-content=Hi", "--question=Q?"}, head + R"(,"welcome_message":{"content":"Hi"},"suggested_question":{"question":"Q?"}})"},
      {{"--answer=A"}, head + R"(,"suggested_question":{"answer":"A"}})"},
      {{"--title=T", "--chat-content=C", "--welcome-content="}, head + R"(,"chat_prompt":{"title":"T","content":"C"}})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/business/message/auto_message/create/", Reply::ok(R"({"auto_message":{"auto_message_id":"am9"}})"));
    auto args = commands()[0].args;
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    args.push_back("--human");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().body, c.body);
    EXPECT_EQ(r.out, "auto_message created  id=am9  type=WELCOME_MESSAGE\n");
  }
}

TEST(BizAutoMessage, DryRunsEscapeOrNotByCommand) {
  ApiEnv env;
  auto args = commands()[0].args;
  args.insert(args.end(), {"--welcome-content=a&b", "--dry-run", "--business-id="});
  auto r = env.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"\",\n  \"auto_message_type\": \"WELCOME_MESSAGE\",\n"
                   "  \"welcome_message\": {\n    \"content\": \"a\\u0026b\"\n  }\n}\n");

  r = env.run(withUserToken({"business", "message", "auto-message", "sort", "--business-id=B",
                             "--auto-message-type=CHAT_PROMPT", "--auto-message-ids=x&1,y", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"B\",\n  \"auto_message_type\": \"CHAT_PROMPT\",\n"
                   "  \"auto_message_ids\": [\n    \"x&1\",\n    \"y\"\n  ]\n}\n");

  r = env.run({"business", "message", "auto-message", "status", "update", "--business-id=B",
               "--auto-message-type=CHAT_PROMPT", "--operation-status=DISABLE", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"business_id\": \"B\",\n  \"auto_message_type\": \"CHAT_PROMPT\",\n"
                   "  \"operation_status\": \"DISABLE\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BizAutoMessage, LocalChecksInOrder) {
  runRefusals({}, {
      {{"business", "message", "auto-message", "create", "--business-id=", "--auto-message-type="},
       "business_id is required (use open_id from /qz_user/oauth2/token/)"},
      {{"business", "message", "auto-message", "create", "--business-id=B", "--auto-message-type="},
       "auto_message_type is required (WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT)"},
      {{"business", "message", "auto-message", "update", "--business-id=B", "--auto-message-id=", "--auto-message-type="},
       "auto_message_id is required"},
      {{"business", "message", "auto-message", "get", "--business-id=", "--auto-message-type=X"},
       "business_id is required (use open_id from /qz_user/oauth2/token/)"},
      {{"business", "message", "auto-message", "status", "update", "--business-id=B", "--auto-message-type=X",
        "--operation-status="},
       "operation_status is required (ENABLE / DISABLE)"},
      {{"business", "message", "direct-reply", "get", "--business-id=",  "--direct-reply-type="},
       "business_id is required (open_id from /qz_user/oauth2/token/, or creator_id from /qz_user/token_info/get/)"},
      {{"business", "message", "direct-reply", "get", "--business-id=B", "--direct-reply-type="},
       "direct_reply_type is required (e.g. COMMENT_TO_MESSAGE)"},
      {withUserToken({"business", "message", "auto-message", "delete", "--business-id=B", "--auto-message-type=",
                      "--auto-message-id="}),
       "auto_message_type is required (SUGGESTED_QUESTION or CHAT_PROMPT)"},
      {withUserToken({"business", "message", "auto-message", "sort", "--business-id=B", "--auto-message-type=X",
                      "--auto-message-ids="}),
       "auto_message_ids is required (non-empty list)"},
      {withUserToken({"business", "message", "direct-reply", "update", "--business-id=B", "--direct-reply-type=",
                      "--operation-status=ENABLE"}),
       "direct_reply_type is required (COMMENT_TO_MESSAGE)"},
  });
}

TEST(BizAutoMessageGet, QueryAndHumanLayout) {
  ApiEnv env;
  env.server().on("/business/message/auto_message/get/", Reply::ok(R"({"business_id":"B","operation_status":"ENABLE",
      "auto_messages":[
        {"auto_message_id":"1","auto_message_type":"WELCOME_MESSAGE","audit_status":"PASS","welcome_message":{"content":"Hi"}},
        {"auto_message_id":"2","auto_message_type":"SUGGESTED_QUESTION","suggested_question":{"question":"Q","answer":"A"}},
        {"auto_message_id":"3","chat_prompt":{"title":"T \"x\"","content":"c"}}]})"));
  auto r = env.run({"business", "message", "auto-message", "get", "--business-id=B", "--auto-message-type=ANY", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "business_id=B  type=ANY  status=ENABLE  count=3\n"
            "  id=1  type=WELCOME_MESSAGE  audit=PASS\n"
            "    welcome: Hi\n"
            "  id=2  type=SUGGESTED_QUESTION  audit=\n"
            "    Q: Q\n    A: A\n"
            "  id=3  type=  audit=\n"
            "    prompt: title=\"T \\\"x\\\"\" content=\"c\"\n");
  EXPECT_EQ(env.server().only().raw_query, "auto_message_type=ANY&business_id=B");

  r = env.run({"business", "message", "auto-message", "get", "--business-id=B", "--auto-message-type=ANY",
               "--auto-message-id=7"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().q("auto_message_id"), "7");
}

TEST(BizAutoMessage, HumanLinesOfTheWrites) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, out;
  };
  const std::vector<Case> cases = {
      {{"business", "message", "auto-message", "update", "--business-id=B", "--auto-message-id=am1",
        "--auto-message-type=CHAT_PROMPT", "--title=T"},
       "/business/message/auto_message/update/", R"({"auto_message":{"auto_message_id":"am2"}})",
       "auto_message updated  id=am2  type=CHAT_PROMPT\n"},
      {withUserToken({"business", "message", "auto-message", "delete", "--business-id=B",
                      "--auto-message-type=CHAT_PROMPT", "--auto-message-id=am1"}),
       "/business/message/auto_message/delete/", "{}", "deleted auto_message_id=am1 type=CHAT_PROMPT\n"},
      {withUserToken({"business", "message", "auto-message", "sort", "--business-id=B",
                      "--auto-message-type=CHAT_PROMPT", "--auto-message-ids=c,a", "--auto-message-ids=b"}),
       "/business/message/auto_message/sort/", "{}", "sorted 3 chat prompts (type=CHAT_PROMPT)\n"},
      {{"business", "message", "auto-message", "status", "update", "--business-id=B",
        "--auto-message-type=WELCOME_MESSAGE", "--operation-status=DISABLE"},
       "/business/message/auto_message/status/update/", "null",
       "auto_message status updated  type=WELCOME_MESSAGE  status=DISABLE\n"},
      {{"business", "message", "direct-reply", "get", "--business-id=B", "--direct-reply-type=COMMENT_TO_MESSAGE"},
       "/business/message/direct_reply/get/", R"({"business_id":"B","operation_status":"ENABLE"})",
       "business_id=B  direct_reply_type=  status=ENABLE\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto args = c.args;
    args.push_back("--human");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << c.path << ": " << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  ApiEnv env;
  env.server().on("/business/message/auto_message/sort/", Reply::ok("{}"));
  auto r = env.run(withUserToken({"business", "message", "auto-message", "sort", "--business-id=B",
                                  "--auto-message-type=CHAT_PROMPT", "--auto-message-ids=c,a", "--auto-message-ids=b"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body,
            R"({"business_id":"B","auto_message_type":"CHAT_PROMPT","auto_message_ids":["c","a","b"]})");
}

TEST(BizDirectReplyUpdate, AnswerWithoutDataSucceeds) {
  ApiEnv env;
  env.server().on("/business/message/direct_reply/update/",
                  Reply::raw(200, "application/json", R"({"code":0,"message":"OK","request_id":"r"})"));
  auto r = env.run(withUserToken({"business", "message", "direct-reply", "update", "--business-id=B",
                                  "--direct-reply-type=COMMENT_TO_MESSAGE", "--operation-status=ENABLE", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "direct_reply.COMMENT_TO_MESSAGE updated to ENABLE for business_id=B\n");
  EXPECT_EQ(env.server().only().body,
            R"({"business_id":"B","direct_reply_type":"COMMENT_TO_MESSAGE","operation_status":"ENABLE"})");

  // The other writes need their data.
  env.server().on("/business/message/auto_message/status/update/",
                  Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  r = env.run({"business", "message", "auto-message", "status", "update", "--business-id=B",
               "--auto-message-type=X", "--operation-status=ENABLE", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
}

TEST(BizAutoMessage, PlatformErrorPassesThrough) {
  ApiEnv env;
  env.server().on("/business/message/auto_message/create/", Reply::apiError(40100, "REVIEWING", "rid-2"));
  auto r = env.run(commands()[0].args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"REVIEWING\" request_id=rid-2\n");
}

}  // namespace QZ_TU
