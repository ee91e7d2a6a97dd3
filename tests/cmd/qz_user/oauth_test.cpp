// qz-user token-info and the oauth2 token / refresh-token / revoke commands: token-less
// requests, masked dry runs that resolve nothing, checks, and issued tokens never lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::vector<std::string> kToken = {"qz-user", "oauth2", "token", "--client-id=cid", "--client-secret=csecret-123",
                                         "--auth-code=code1", "--redirect-uri=https://r/cb?a=1&b=2"};
const std::vector<std::string> kRefresh = {"qz-user", "oauth2", "refresh-token", "--client-id=cid",
                                           "--client-secret=sec", "--refresh-token=rft.0123456789"};
const std::vector<std::string> kRevoke = {"qz-user", "oauth2", "revoke", "--client-id=cid", "--client-secret=sec",
                                          "--access-token=act.0123456789"};
const std::vector<std::string> kInfo = {"qz-user", "token-info", "--app-id=app", "--qz-access-token=act.1"};

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

TEST(QzUser, RequestsAreTokenLessJSONBodies) {
  struct Case {
    std::vector<std::string> args;
    std::string path, body;
  };
  const std::vector<Case> cases = {
      {kToken, "/qz_user/oauth2/token/",
       R"({"client_id":"cid","client_secret":"csecret-123","grant_type":"authorization_code","auth_code":"code1","redirect_uri":"https://r/cb?a=1\u0026b=2"})"},
      {with(kToken, {"--grant-type=custom"}), "/qz_user/oauth2/token/",
       R"({"client_id":"cid","client_secret":"csecret-123","grant_type":"custom","auth_code":"code1","redirect_uri":"https://r/cb?a=1\u0026b=2"})"},
      {kRefresh, "/qz_user/oauth2/refresh_token/",
       R"({"client_id":"cid","client_secret":"sec","grant_type":"refresh_token","refresh_token":"rft.0123456789"})"},
      {kRevoke, "/qz_user/oauth2/revoke/", R"({"client_id":"cid","client_secret":"sec","access_token":"act.0123456789"})"},
      {kInfo, "/qz_user/token_info/get/", R"({"app_id":"app","access_token":"act.1"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;  // a marketing token is configured in the environment
    ASSERT_EQ(env.run({"auth", "set", "--token=file-marketing"}).status, 0);
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(with(c.args, {"--token=flag-marketing"}));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.header("Content-Type"), "application/json");
    EXPECT_FALSE(req.hasHeader("Access-Token")) << req.header("Access-Token");
  }
}

TEST(QzUser, DryRunsMaskSecretsAndResolveNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {kToken,
       "{\n  \"client_id\": \"cid\",\n  \"client_secret\": \"csec…-123\",\n  \"grant_type\": \"authorization_code\",\n"
       "  \"auth_code\": \"code1\",\n  \"redirect_uri\": \"https://r/cb?a=1\\u0026b=2\"\n}\n"},
      {kRefresh,
       "{\n  \"client_id\": \"cid\",\n  \"client_secret\": \"***\",\n  \"grant_type\": \"refresh_token\",\n"
       "  \"refresh_token\": \"rft.…6789\"\n}\n"},
      {kRevoke, "{\n  \"client_id\": \"cid\",\n  \"client_secret\": \"***\",\n  \"access_token\": \"act.…6789\"\n}\n"},
      {{"qz-user", "oauth2", "revoke", "--client-id=", "--client-secret=", "--access-token="},
       "{\n  \"client_id\": \"\",\n  \"client_secret\": \"\\u003cunset\\u003e\",\n  \"access_token\": \"\\u003cunset\\u003e\"\n}\n"},
  };
  for (bool human : {false, true}) {
    for (const auto& c : cases) {
      ApiEnv env;
      const std::string cfg = (env.dir().path() / "broken").string();
      env.dir().file("broken/qzcli/credentials.json", "{not json");
      auto args = with(c.args, {"--dry-run"});
      if (human) args.push_back("--human");
      auto r = env.run(args, "", {{"XDG_CONFIG_HOME", cfg}});
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "DRY RUN: not calling Quazel\n");
      EXPECT_EQ(r.out, c.out);
      EXPECT_TRUE(env.server().requests().empty());
    }
  }
}

TEST(QzUser, ChecksInOrderSendNothing) {
  runRefusals({}, {
      {with(kToken, {"--grant-type="}), "grant_type is required (authorization_code)"},
      {with(kToken, {"--client-id=", "--client-secret="}), "client_id is required"},
      {with(kToken, {"--client-secret="}), "client_secret is required"},
      {with(kToken, {"--auth-code="}), "auth_code is required"},
      {with(kToken, {"--redirect-uri="}), "redirect_uri is required"},
      {with(kRefresh, {"--grant-type="}), "grant_type is required (refresh_token)"},
      {with(kRefresh, {"--refresh-token="}), "refresh_token is required"},
      {with(kRevoke, {"--access-token="}), "access_token is required (the Quazel user OAuth token to revoke)"},
      {with(kInfo, {"--qz-access-token="}), "access_token is required (Quazel user OAuth token, not Marketing API token)"},
      {with(kInfo, {"--app-id=", "--qz-access-token="}), "app_id is required"},
  });
  ApiEnv env;
  auto r = env.run({"qz-user", "token-info", "--app-id=a"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("qz-access-token"), std::string::npos) << r.err;
}

TEST(QzUser, HumanLayouts) {
  const std::string issued =
      R"({"access_token":"act.full-token","token_type":"Bearer","scope":"user.info.basic","expires_in":86400,
          "refresh_token":"rft.full","refresh_token_expires_in":31536000,"open_id":"oid","extra":1})";
  const std::string issuedOut =
      "access_token=act.full-token\ntoken_type=Bearer\nscope=user.info.basic\nexpires_in=86400\n"
      "refresh_token=rft.full\nrefresh_token_expires_in=31536000\nopen_id=oid\n";
  struct Case {
    std::vector<std::string> args;
    std::string data, out;
  };
  const std::vector<Case> cases = {
      {kToken, issued, issuedOut},
      {kRefresh, issued, issuedOut},
      {kToken, R"({"access_token":"a"})", "access_token=a\ntoken_type=\nscope=\nexpires_in=0\nrefresh_token=\n"
                                          "refresh_token_expires_in=0\nopen_id=\n"},
      {kRevoke, "{}", "revoked: ok\n"},
      {kInfo, R"({"app_id":"app","creator_id":"cr","scope":"s"})", "app_id=app\ncreator_id=cr\nscope=s\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

// A token issued from a single-use code must reach the caller even when the answer does not
// fit the record: JSON mode prints the data as received; human mode reports the decode error.
TEST(QzUser, IssuedTokenIsNeverLostInJSONMode) {
  const std::string odd = R"({"access_token":"act.issued","expires_in":"86400"})";
  for (const auto& args : {kToken, kRefresh}) {
    ApiEnv env;
    env.server().onAny(Reply::ok(odd));
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"access_token\": \"act.issued\",\n  \"expires_in\": \"86400\"\n}\n");
    EXPECT_EQ(r.err, "");

    r = env.run(with(args, {"--human"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal string into Go struct field ", 0), 0u) << r.err;
  }
  ApiEnv env;
  env.server().onAny(Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  for (const auto& args : {kToken, kRevoke}) {
    auto r = env.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
  }
}

TEST(QzUser, PlatformErrorAndBrokenCredentials) {
  ApiEnv env;
  env.server().onAny(Reply::apiError(10002, "invalid auth code", "rid-7"));
  auto r = env.run(kToken);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=10002 message=\"invalid auth code\" request_id=rid-7\n");

  const std::string path = env.dir().file("broken/qzcli/credentials.json", "{not json");
  r = env.run(kRevoke, "", {{"XDG_CONFIG_HOME", (env.dir().path() / "broken").string()}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: parse " + path + ": ", 0), 0u) << r.err;
  EXPECT_EQ(env.server().requests().size(), 1u);
}

}  // namespace QZ_TU
