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
// "sec" is too short to keep a head and a tail, so the dry run prints it as "***". The
// 14-character refresh token keeps its ends: "rft.…6789".
const std::vector<std::string> kRefresh = {"qz-user", "oauth2", "refresh-token", "--client-id=cid",
                                           "--client-secret=sec", "--refresh-token=rft.0123456789"};
// The body revoke sends carries client_id, client_secret and access_token only, with no grant_type
// key. Its access token is masked like the refresh token.
const std::vector<std::string> kRevoke = {"qz-user", "oauth2", "revoke", "--client-id=cid", "--client-secret=sec",
                                          "--access-token=act.0123456789"};
// The user token goes through --qz-access-token, a flag separate from the --token marketing token.
// It is sent as access_token in the body, after app_id.
const std::vector<std::string> kInfo = {"qz-user", "token-info", "--app-id=app", "--qz-access-token=act.1"};

// A credentials file that cannot be read, and the environment pointing at it.
void brokenCredentials(ApiEnv& env) {
  // The file holds text that is not JSON. Any command that reads credentials therefore fails with
  // a parse error naming this path.
  env.dir().file("broken/qzcli/credentials.json", "{not json");
  // The CLI resolves qzcli/credentials.json under XDG_CONFIG_HOME. A command that succeeds under
  // this setup has not parsed that file.
  env.env()["XDG_CONFIG_HOME"] = (env.dir().path() / "broken").string();
}

// A marketing token is available from the environment, the credentials file and a flag. Every
// OAuth and token-info request must still go out with an empty token. The only credentials these
// requests carry are the client secret or the user token inside the JSON body.
TEST(QzUser, RequestsAreTokenLessJSONBodies) {
  auto post = [](const std::string& path, const std::string& body) {
    return Sent{.method = "POST", .path = path, .body = body, .content_type = "application/json", .token = ""};
  };
  // The --grant-type=custom case shows that the flag replaces the default authorization_code as
  // given, with no check against known values.
  runCommandCases(
      {
          {kToken,
           post(
               "/qz_user/oauth2/token/",
               R"({"client_id":"cid","client_secret":"csecret-123","grant_type":"authorization_code","auth_code":"code1","redirect_uri":"https://r/cb?a=1\u0026b=2"})"),
           0, "{}\n"},
          {with(kToken, {"--grant-type=custom"}),
           post(
               "/qz_user/oauth2/token/",
               R"({"client_id":"cid","client_secret":"csecret-123","grant_type":"custom","auth_code":"code1","redirect_uri":"https://r/cb?a=1\u0026b=2"})"),
           0, "{}\n"},
          {kRefresh,
           post(
               "/qz_user/oauth2/refresh_token/",
               R"({"client_id":"cid","client_secret":"sec","grant_type":"refresh_token","refresh_token":"rft.0123456789"})"),
           0, "{}\n"},
          {kRevoke,
           post("/qz_user/oauth2/revoke/",
                R"({"client_id":"cid","client_secret":"sec","access_token":"act.0123456789"})"),
           0, "{}\n"},
          {kInfo, post("/qz_user/token_info/get/", R"({"app_id":"app","access_token":"act.1"})"), 0, "{}\n"},
      },
      // a marketing token is configured in the environment, the credentials file and by flag
      {.suffix = {"--token=flag-marketing"}, .setup = [](ApiEnv& env) {
         // The setup stores a second token through the CLI's own auth set command and asserts it
         // exited 0. An empty token on each request then shows that both the stored token and the
         // flag token were left unused.
         ASSERT_EQ(env.run({"auth", "set", "--token=file-marketing"}).status, 0);
       }});
}

TEST(QzUser, DryRunsMaskSecretsAndResolveNothing) {
  // The banner goes to standard error, so standard output holds only the JSON body.
  const std::string banner = "DRY RUN: not calling Quazel\n";
  const std::vector<CommandCase> cases = {
      {.args = kToken,
       .out = "{\n  \"client_id\": \"cid\",\n  \"client_secret\": \"csec…-123\",\n  \"grant_type\": "
              "\"authorization_code\",\n  \"auth_code\": \"code1\",\n  \"redirect_uri\": "
              "\"https://r/cb?a=1\\u0026b=2\"\n}\n",
       .err = banner},
      {.args = kRefresh,
       .out = "{\n  \"client_id\": \"cid\",\n  \"client_secret\": \"***\",\n  \"grant_type\": \"refresh_token\",\n"
              "  \"refresh_token\": \"rft.…6789\"\n}\n",
       .err = banner},
      {.args = kRevoke,
       .out = "{\n  \"client_id\": \"cid\",\n  \"client_secret\": \"***\",\n  \"access_token\": \"act.…6789\"\n}\n",
       .err = banner},
      {.args = {"qz-user", "oauth2", "revoke", "--client-id=", "--client-secret=", "--access-token="},
       .out = "{\n  \"client_id\": \"\",\n  \"client_secret\": \"\\u003cunset\\u003e\",\n  \"access_token\": "
              "\"\\u003cunset\\u003e\"\n}\n",
       .err = banner},
  };
  // The same cases run twice with the same expected output, so --human leaves a dry run's output
  // unchanged.
  runCommandCases(cases, {.suffix = {"--dry-run"}, .setup = brokenCredentials});
  runCommandCases(cases, {.suffix = {"--dry-run", "--human"}, .setup = brokenCredentials});
}

// With both client id and secret cleared, only "client_id is required" appears. With app id and
// token both cleared, only "app_id is required" appears. So the checks stop at the first failure:
// client_id before client_secret, and app_id before access_token.
TEST(QzUser, ChecksInOrderSendNothing) {
  // The last case omits --qz-access-token entirely. That gives the flag parser's "required
  // flag(s)" message, not the command's own empty-value check, so the flag must be present and is
  // still checked when empty.
  runCommandCases({
      refused(with(kToken, {"--grant-type="}), "grant_type is required (authorization_code)"),
      refused(with(kToken, {"--client-id=", "--client-secret="}), "client_id is required"),
      refused(with(kToken, {"--client-secret="}), "client_secret is required"),
      refused(with(kToken, {"--auth-code="}), "auth_code is required"),
      refused(with(kToken, {"--redirect-uri="}), "redirect_uri is required"),
      refused(with(kRefresh, {"--grant-type="}), "grant_type is required (refresh_token)"),
      refused(with(kRefresh, {"--refresh-token="}), "refresh_token is required"),
      refused(with(kRevoke, {"--access-token="}), "access_token is required (the Quazel user OAuth token to revoke)"),
      refused(with(kInfo, {"--qz-access-token="}),
              "access_token is required (Quazel user OAuth token, not Marketing API token)"),
      refused(with(kInfo, {"--app-id=", "--qz-access-token="}), "app_id is required"),
      refused({"qz-user", "token-info", "--app-id=a"}, "required flag(s) \"qz-access-token\" not set"),
  });
}

// Human mode prints a token answer as key=value lines in a fixed order. It drops unknown keys such
// as extra, and fields missing from the answer print as empty or 0. Revoke prints "revoked: ok",
// and token-info prints its three fields.
TEST(QzUser, HumanLayouts) {
  const std::string issued =
      R"({"access_token":"act.full-token","token_type":"Bearer","scope":"user.info.basic","expires_in":86400,
          "refresh_token":"rft.full","refresh_token_expires_in":31536000,"open_id":"oid","extra":1})";
  // token and refresh-token share this seven-line layout, one line per field of the token record.
  const std::string issuedOut =
      "access_token=act.full-token\ntoken_type=Bearer\nscope=user.info.basic\nexpires_in=86400\n"
      "refresh_token=rft.full\nrefresh_token_expires_in=31536000\nopen_id=oid\n";
  runCommandCases(
      {
          {.args = kToken, .out = issuedOut, .reply = Reply::ok(issued)},
          {.args = kRefresh, .out = issuedOut, .reply = Reply::ok(issued)},
          {.args = kToken,
           .out = "access_token=a\ntoken_type=\nscope=\nexpires_in=0\nrefresh_token=\nrefresh_token_expires_in=0\nopen_"
                  "id=\n",
           .reply = Reply::ok(R"({"access_token":"a"})")},
          {.args = kRevoke, .out = "revoked: ok\n", .reply = Reply::ok("{}")},
          {.args = kInfo,
           .out = "app_id=app\ncreator_id=cr\nscope=s\n",
           .reply = Reply::ok(R"({"app_id":"app","creator_id":"cr","scope":"s"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// A token issued from a single-use code must reach the caller even when the answer does not
// fit the record: JSON mode prints the data as received; human mode reports the decode error.
TEST(QzUser, IssuedTokenIsNeverLostInJSONMode) {
  // expires_in arrives as the string "86400". The reply is valid JSON but cannot fill the integer
  // field of the typed record.
  const Reply odd = Reply::ok(R"({"access_token":"act.issued","expires_in":"86400"})");
  const std::string printed = "{\n  \"access_token\": \"act.issued\",\n  \"expires_in\": \"86400\"\n}\n";
  // The decode error names each command's own record type: OAuth2TokenResponse for token and
  // OAuth2RefreshTokenResponse for refresh-token.
  auto undecodable = [](const std::string& record) {
    return "Error: decode response: json: cannot unmarshal string into Go struct field " + record +
           ".expires_in of type int\n";
  };
  // This is a success envelope with no data member. Even JSON mode has nothing to print, so token
  // fails with the decoder's error, and revoke fails the same way.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK"})");
  const std::string noDataErr = "Error: decode response: unexpected end of JSON input\n";
  runCommandCases(
      {
          {.args = kToken, .out = printed, .reply = odd},
          {.args = with(kToken, {"--human"}), .status = 1, .err = undecodable("OAuth2TokenResponse"), .reply = odd},
          {.args = kRefresh, .out = printed, .reply = odd},
          {.args = with(kRefresh, {"--human"}),
           .status = 1,
           .err = undecodable("OAuth2RefreshTokenResponse"),
           .reply = odd},
          {.args = kToken, .status = 1, .err = noDataErr, .reply = noData},
          {.args = kRevoke, .status = 1, .err = noDataErr, .reply = noData},
      },
      {.requests_unchecked = true});
}

// An API error envelope is reported with its code, message and request id, and the command exits
// with status 1. Revoke sends no token, yet it still fails on the broken credentials file, unlike
// the dry runs under the same setup.
TEST(QzUser, PlatformErrorAndBrokenCredentials) {
  runCommandCases({
      {.args = kToken,
       .sent = Sent{.method = "POST", .path = "/qz_user/oauth2/token/", .token = ""},
       .status = 1,
       .err = "Error: quazel api error: code=10002 message=\"invalid auth code\" request_id=rid-7\n",
       .reply = Reply::apiError(10002, "invalid auth code", "rid-7")},
      {.args = kRevoke,
       .status = 1,
       .err = "Error: parse {dir}/broken/qzcli/credentials.json: invalid character 'n' looking for beginning of object "
              "key "
              "string\n",
       .setup = brokenCredentials},
  });
}

}  // namespace QZ_TU
