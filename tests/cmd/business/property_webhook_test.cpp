// The app-credential commands: URL properties and webhooks. No token of any kind is sent or
// needed; the secret is masked in dry runs and in error texts that carry the address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Tests the business property and webhook commands, which authenticate with an app id and secret
// instead of an access token. kAdd is a complete property add invocation that several tests reuse
// as is. The tests check that no token goes out even when one is configured, the JSON bodies and
// the sorted, form-encoded queries, how the secret is masked in dry runs and in connection errors,
// the order of local checks, and the --human layouts.
const std::vector<std::string> kAdd = {"business", "property", "add", "--app-id=A", "--secret=s3cr3t-value",
                                       "--property-type=1", "--url=example.com"};

// Both runs expect an empty token in every request: once after auth set stores a token, and once
// with QUAZEL_ACCESS_TOKEN removed from the environment.
TEST(BusinessAppCredentials, NoAccessTokenHeaderWithOrWithoutAConfiguredToken) {
  // The cases are kept in a named vector so the identical list can run under both setups below.
  const std::vector<CommandCase> cases = {
      {kAdd, Sent{.method = "POST", .path = "/business/property/add/", .token = ""}, 0, "{}\n"},
      {{"business", "property", "list", "--app-id=A", "--secret=S"},
       Sent{.method = "GET", .path = "/business/property/list/", .token = ""},
       0,
       "{}\n"},
      {{"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=DIRECT_MESSAGE",
        "--callback-url=https://c"},
       Sent{.method = "POST", .path = "/business/webhook/update/", .token = ""},
       0,
       "{}\n"},
      {{"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=VIDEO"},
       Sent{.method = "GET", .path = "/business/webhook/list/", .token = ""},
       0,
       "{}\n"},
  };
  // ASSERT_EQ makes a failing auth set a test failure instead of letting the cases run against a
  // setup that never took effect.
  runCommandCases(cases, {.setup = [](ApiEnv& env) {
                    ASSERT_EQ(env.run({"auth", "set", "--token=file-marketing"}).status, 0);
                  }});
  runCommandCases(cases, {.setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ACCESS_TOKEN"); }});
}

// Property writes nest type and url under url_property_meta, and property_type keeps its sign, so
// -2 passes. --item-list splits on commas into an array of strings, and item_list is left out when
// the flag is absent. GET queries list their keys in alphabetical order and use form encoding, so
// the secret a b&c becomes a+b%26c.
TEST(BusinessAppCredentials, BodiesAndQueries) {
  // Both helpers fix the token as empty, so every case here also checks that no token is sent.
  auto post = [](const std::string& path, const std::string& body) {
    return Sent{.method = "POST", .path = path, .raw_query = "", .body = body, .token = ""};
  };
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = query, .body = "", .token = ""};
  };
  runCommandCases({
      {kAdd,
       post("/business/property/add/",
            R"({"app_id":"A","secret":"s3cr3t-value","url_property_meta":{"property_type":1,"url":"example.com"}})"),
       0, "{}\n"},
      {{"business", "property", "verify", "--app-id=A", "--secret=S", "--property-type=-2", "--url=u"},
       post("/business/property/verify/",
            R"({"app_id":"A","secret":"S","url_property_meta":{"property_type":-2,"url":"u"}})"),
       0,
       "{}\n"},
      {{"business", "property", "list", "--app-id=A", "--secret=a b&c"},
       get("/business/property/list/", "app_id=A&secret=a+b%26c"),
       0,
       "{}\n"},
      {{"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=VIDEO", "--callback-url=https://c"},
       post("/business/webhook/update/",
            R"({"app_id":"A","secret":"S","event_type":"VIDEO","callback_url":"https://c"})"),
       0,
       "{}\n"},
      {{"business", "webhook", "delete", "--app-id=A", "--secret=S", "--event-type=COMMENT", "--item-list=1,2"},
       post("/business/webhook/delete/", R"({"app_id":"A","secret":"S","event_type":"COMMENT","item_list":["1","2"]})"),
       0,
       "{}\n"},
      {{"business", "webhook", "delete", "--app-id=A", "--secret=S", "--event-type=COMMENT"},
       post("/business/webhook/delete/", R"({"app_id":"A","secret":"S","event_type":"COMMENT"})"),
       0,
       "{}\n"},
      {{"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=COMMENT"},
       get("/business/webhook/list/", "app_id=A&event_type=COMMENT&secret=S"),
       0,
       "{}\n"},
  });
}

// Dry runs print the body with the secret masked. A 12-character secret keeps its first and last
// four characters around an ellipsis, abcd…ijkl; an 8-character one becomes ***; an empty one
// prints as <unset>. Empty app_id, event_type and url are printed rather than refused, so the
// required-field checks do not stop a dry run.
TEST(BusinessAppCredentials, DryRunsMaskTheSecret) {
  runCommandCases(
      {
          {.args = {"business", "webhook", "update", "--app-id=A", "--secret=abcdefghijkl", "--event-type=COMMENT",
                    "--callback-url=https://c/?a=1&b=2"},
           .out = "{\n  \"app_id\": \"A\",\n  \"secret\": \"abcd…ijkl\",\n  \"event_type\": \"COMMENT\",\n"
                  "  \"callback_url\": \"https://c/?a=1\\u0026b=2\"\n}\n",
           .err = kBodyBanner},
          {.args = {"business", "webhook", "delete", "--app-id=A", "--secret=12345678",
                    "--event-type=", "--item-list=9"},
           .out = "{\n  \"app_id\": \"A\",\n  \"secret\": \"***\",\n  \"event_type\": \"\",\n  \"item_list\": [\n    "
                  "\"9\"\n  ]\n}\n",
           .err = kBodyBanner},
          // The mask is encoded like any text: "<unset>" with its < and > escaped.
          {.args = {"business", "property", "delete", "--app-id=", "--secret=", "--property-type=0", "--url="},
           .out = "{\n  \"app_id\": \"\",\n  \"secret\": \"\\u003cunset\\u003e\",\n  \"url_property_meta\": {\n    "
                  "\"property_type\": 0,\n    \"url\": \"\"\n  }\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}, .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ACCESS_TOKEN"); }});
}

// Port 1 on the loopback address refuses the connection, so the command exits 1 with an error that
// quotes the full request address. The secret in that address is masked as in dry runs, and the
// mask is taken from the raw value. For a/b+c d&e=f%g, 13 characters, the first four a/b+ and the
// last four =f%g are kept; a 5-character secret like short becomes ***.
TEST(BusinessAppCredentials, RefusedConnectionMasksTheSecretInTheAddress) {
  // Builds the expected stderr line, in which the masked secret is the only part that varies.
  auto refused = [](const std::string& shown) {
    return "Error: Get \"http://127.0.0.1:1/open_api/v1.3/business/property/list/?app_id=A&secret=" + shown +
           "\": dial tcp 127.0.0.1:1: connect: connection refused\n";
  };
  // The prefix holds the command, app id and unreachable base URL, so each case adds only its
  // secret.
  runCommandCases(
      {
          {.args = {"--secret=abcdefghijkl"}, .status = 1, .err = refused("abcd…ijkl")},
          // percent-encoded in the address, masked from its text
          {.args = {"--secret=a/b+c d&e=f%g"}, .status = 1, .err = refused("a/b+…=f%g")},
          {.args = {"--secret=short"}, .status = 1, .err = refused("***")},
      },
      {.prefix = {"business", "property", "list", "--app-id=A", "--base-url=http://127.0.0.1:1/open_api/v1.3"}});
}

// Each refusal names the first failing check, so the cases show the order: app_id before secret,
// url before property_type, event_type before callback_url, and secret before event_type in
// webhook delete. A property_type of 0 counts as unset.
TEST(BusinessAppCredentials, LocalChecksInOrder) {
  runCommandCases({
      refused({"business", "property", "add", "--app-id=", "--secret=", "--property-type=0", "--url="},
              "app_id is required"),
      refused({"business", "property", "add", "--app-id=A", "--secret=", "--property-type=1", "--url=u"},
              "secret is required (mandatory since 2025-10-15)"),
      refused({"business", "property", "verify", "--app-id=A", "--secret=S", "--property-type=0", "--url="},
              "url_property_meta.url is required"),
      refused({"business", "property", "delete", "--app-id=A", "--secret=S", "--property-type=0", "--url=u"},
              "url_property_meta.property_type is required (1=Domain, 2=URL prefix)"),
      refused({"business", "property", "list", "--app-id=A", "--secret="}, "secret is required"),
      refused({"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=", "--callback-url="},
              "event_type is required (VIDEO / COMMENT)"),
      refused({"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=VIDEO", "--callback-url="},
              "callback_url is required"),
      refused({"business", "webhook", "delete", "--app-id=A", "--secret=", "--event-type="}, "secret is required"),
      refused({"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type="},
              "event_type is required (VIDEO / COMMENT)"),
  });
}

// With --human, replies are summarized per command. Add prints the status line, then file_name and
// signature on lines of their own. A reply without url_property_info, or an empty list, gets a
// fixed note in parentheses. Webhook item_list prints as a bracketed list separated by spaces, and
// a webhook list reply without callback_url prints the not-configured note. Only the output is
// compared.
TEST(BusinessAppCredentials, HumanLayouts) {
  const std::vector<std::string> verify = {"business", "property", "verify", "--app-id=A", "--secret=S",
                                           "--property-type=2", "--url=https://x/"};
  runCommandCases(
      {
          {.args = kAdd,
           .out = "added  type=1  url=example.com  status=2\nfile_name=f.txt\nsignature=sig\n",
           .reply = Reply::ok(
               R"({"url_property_info":{"property_type":1,"url":"example.com","property_status":2,"signature":"sig","file_name":"f.txt"}})")},
          {.args = kAdd, .out = "(no url_property_info in response)\n", .reply = Reply::ok("{}")},
          {.args = verify,
           .out = "verify  type=2  url=https://x/  status=1  file=f.txt\n",
           .reply = Reply::ok(
               R"({"url_property_info":{"property_type":2,"url":"https://x/","property_status":1,"file_name":"f.txt"}})")},
          {.args = {"business", "property", "list", "--app-id=A", "--secret=S"},
           .out = "type=1  status=1  url=a.com  file=f\n",
           .reply = Reply::ok(
               R"({"url_property_info_list":[{"property_type":1,"property_status":1,"url":"a.com","file_name":"f"}]})")},
          {.args = {"business", "property", "list", "--app-id=A", "--secret=S"},
           .out = "(no URL properties added)\n",
           .reply = Reply::ok("{}")},
          {.args = {"business", "property", "delete", "--app-id=A", "--secret=S", "--property-type=2",
                    "--url=https://x/"},
           .out = "deleted  type=2  url=https://x/\n",
           .reply = Reply::ok("{}")},
          {.args = {"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=COMMENT",
                    "--callback-url=https://c"},
           .out = "webhook configured  app_id=A  event_type=COMMENT  callback_url=https://c\nsubscribed items: [1 2]\n",
           .reply =
               Reply::ok(R"({"app_id":"A","event_type":"COMMENT","callback_url":"https://c","item_list":["1","2"]})")},
          {.args = {"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=VIDEO"},
           .out = "(no webhook configured)  app_id=A  event_type=VIDEO\n",
           .reply = Reply::ok(R"({"app_id":"A","event_type":"VIDEO"})")},
          {.args = {"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=COMMENT"},
           .out = "app_id=A  event_type=COMMENT  callback_url=https://c\nsubscribed items: [7]\n",
           .reply = Reply::ok(R"({"app_id":"A","event_type":"COMMENT","callback_url":"https://c","item_list":["7"]})")},
          {.args = {"business", "webhook", "delete", "--app-id=A", "--secret=S", "--event-type=COMMENT"},
           .out = "deleted webhook  app_id=A  event_type=COMMENT\nremaining items subscribed: [3]\n",
           .reply = Reply::ok(R"({"app_id":"A","event_type":"COMMENT","item_list":["3"]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
