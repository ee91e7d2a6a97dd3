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

const std::vector<std::string> kAdd = {"business", "property", "add", "--app-id=A", "--secret=s3cr3t-value",
                                       "--property-type=1", "--url=example.com"};

TEST(BusinessAppCredentials, NoAccessTokenHeaderWithOrWithoutAConfiguredToken) {
  struct Case {
    std::vector<std::string> args;
    std::string method, path;
  };
  const std::vector<Case> cases = {
      {kAdd, "POST", "/business/property/add/"},
      {{"business", "property", "list", "--app-id=A", "--secret=S"}, "GET", "/business/property/list/"},
      {{"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=DIRECT_MESSAGE", "--callback-url=https://c"},
       "POST", "/business/webhook/update/"},
      {{"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=VIDEO"}, "GET", "/business/webhook/list/"},
  };
  for (bool configured : {true, false}) {
    for (const auto& c : cases) {
      ApiEnv env;
      if (!configured) env.env().erase("QUAZEL_ACCESS_TOKEN");
      else ASSERT_EQ(env.run({"auth", "set", "--token=file-marketing"}).status, 0);
      env.server().onAny(Reply::ok("{}"));
      auto r = env.run(c.args);
      ASSERT_EQ(r.status, 0) << c.path << ": " << r.err;
      auto req = env.server().only();
      EXPECT_EQ(req.method, c.method);
      EXPECT_EQ(req.path, c.path);
      EXPECT_FALSE(req.hasHeader("Access-Token")) << c.path << " configured=" << configured;
    }
  }
}

TEST(BusinessAppCredentials, BodiesAndQueries) {
  struct Case {
    std::vector<std::string> args;
    std::string body, query;
  };
  const std::vector<Case> cases = {
      {kAdd, R"({"app_id":"A","secret":"s3cr3t-value","url_property_meta":{"property_type":1,"url":"example.com"}})", ""},
      {{"business", "property", "verify", "--app-id=A", "--secret=S", "--property-type=-2", "--url=u"},
       R"({"app_id":"A","secret":"S","url_property_meta":{"property_type":-2,"url":"u"}})", ""},
      {{"business", "property", "list", "--app-id=A", "--secret=a b&c"}, "", "app_id=A&secret=a+b%26c"},
      {{"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=VIDEO", "--callback-url=https://c"},
       R"({"app_id":"A","secret":"S","event_type":"VIDEO","callback_url":"https://c"})", ""},
      {{"business", "webhook", "delete", "--app-id=A", "--secret=S", "--event-type=COMMENT", "--item-list=1,2"},
       R"({"app_id":"A","secret":"S","event_type":"COMMENT","item_list":["1","2"]})", ""},
      {{"business", "webhook", "delete", "--app-id=A", "--secret=S", "--event-type=COMMENT"},
       R"({"app_id":"A","secret":"S","event_type":"COMMENT"})", ""},
      {{"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=COMMENT"}, "",
       "app_id=A&event_type=COMMENT&secret=S"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.raw_query, c.query);
  }
}

TEST(BusinessAppCredentials, DryRunsMaskTheSecret) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"business", "webhook", "update", "--app-id=A", "--secret=abcdefghijkl", "--event-type=COMMENT",
        "--callback-url=https://c/?a=1&b=2"},
       "{\n  \"app_id\": \"A\",\n  \"secret\": \"abcd…ijkl\",\n  \"event_type\": \"COMMENT\",\n"
       "  \"callback_url\": \"https://c/?a=1\\u0026b=2\"\n}\n"},
      {{"business", "webhook", "delete", "--app-id=A", "--secret=12345678", "--event-type=", "--item-list=9"},
       "{\n  \"app_id\": \"A\",\n  \"secret\": \"***\",\n  \"event_type\": \"\",\n  \"item_list\": [\n    \"9\"\n  ]\n}\n"},
      // The mask is encoded like any text: "<unset>" with its < and > escaped.
      {{"business", "property", "delete", "--app-id=", "--secret=", "--property-type=0", "--url="},
       "{\n  \"app_id\": \"\",\n  \"secret\": \"\\u003cunset\\u003e\",\n  \"url_property_meta\": {\n    \"property_type\": 0,\n"
       "    \"url\": \"\"\n  }\n}\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.env().erase("QUAZEL_ACCESS_TOKEN");
    auto args = c.args;
    args.push_back("--dry-run");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBodyBanner);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(BusinessAppCredentials, RefusedConnectionMasksTheSecretInTheAddress) {
  ApiEnv env;
  const std::string base = "http://127.0.0.1:1/open_api/v1.3";
  struct Case {
    std::string secret, shown;
  };
  const std::vector<Case> cases = {
      {"abcdefghijkl", "abcd…ijkl"},
      {"a/b+c d&e=f%g", "a/b+…=f%g"},  // percent-encoded in the address, masked from its text
      {"short", "***"},
  };
  for (const auto& c : cases) {
    auto r = env.run({"business", "property", "list", "--app-id=A", "--secret=" + c.secret, "--base-url=" + base});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Error: Get \"" + base + "/business/property/list/?app_id=A&secret=" + c.shown + "\": ", 0), 0u)
        << r.err;
    EXPECT_EQ(r.err.find(c.secret), std::string::npos) << r.err;
  }
}

TEST(BusinessAppCredentials, LocalChecksInOrder) {
  runRefusals({}, {
      {{"business", "property", "add", "--app-id=", "--secret=", "--property-type=0", "--url="}, "app_id is required"},
      {{"business", "property", "add", "--app-id=A", "--secret=", "--property-type=1", "--url=u"},
       "secret is required (mandatory since 2025-10-15)"},
      {{"business", "property", "verify", "--app-id=A", "--secret=S", "--property-type=0", "--url="},
       "url_property_meta.url is required"},
      {{"business", "property", "delete", "--app-id=A", "--secret=S", "--property-type=0", "--url=u"},
       "url_property_meta.property_type is required (1=Domain, 2=URL prefix)"},
      {{"business", "property", "list", "--app-id=A", "--secret="}, "secret is required"},
      {{"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=", "--callback-url="},
       "event_type is required (VIDEO / COMMENT)"},
      {{"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=VIDEO", "--callback-url="},
       "callback_url is required"},
      {{"business", "webhook", "delete", "--app-id=A", "--secret=", "--event-type="}, "secret is required"},
      {{"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type="}, "event_type is required (VIDEO / COMMENT)"},
  });
}

TEST(BusinessAppCredentials, HumanLayouts) {
  struct Case {
    std::vector<std::string> args;
    std::string data, out;
  };
  const std::vector<std::string> verify = {"business", "property", "verify", "--app-id=A", "--secret=S",
                                           "--property-type=2", "--url=https://x/"};
  const std::vector<Case> cases = {
      {kAdd,
       R"({"url_property_info":{"property_type":1,"url":"example.com","property_status":2,"signature":"sig","file_name":"f.txt"}})",
       "added  type=1  url=example.com  status=2\nfile_name=f.txt\nsignature=sig\n"},
      {kAdd, "{}", "(no url_property_info in response)\n"},
      {verify, R"({"url_property_info":{"property_type":2,"url":"https://x/","property_status":1,"file_name":"f.txt"}})",
       "verify  type=2  url=https://x/  status=1  file=f.txt\n"},
      {{"business", "property", "list", "--app-id=A", "--secret=S"},
       R"({"url_property_info_list":[{"property_type":1,"property_status":1,"url":"a.com","file_name":"f"}]})",
       "type=1  status=1  url=a.com  file=f\n"},
      {{"business", "property", "list", "--app-id=A", "--secret=S"}, "{}", "(no URL properties added)\n"},
      {{"business", "property", "delete", "--app-id=A", "--secret=S", "--property-type=2", "--url=https://x/"}, "{}",
       "deleted  type=2  url=https://x/\n"},
      {{"business", "webhook", "update", "--app-id=A", "--secret=S", "--event-type=COMMENT", "--callback-url=https://c"},
       R"({"app_id":"A","event_type":"COMMENT","callback_url":"https://c","item_list":["1","2"]})",
       "webhook configured  app_id=A  event_type=COMMENT  callback_url=https://c\nsubscribed items: [1 2]\n"},
      {{"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=VIDEO"},
       R"({"app_id":"A","event_type":"VIDEO"})", "(no webhook configured)  app_id=A  event_type=VIDEO\n"},
      {{"business", "webhook", "list", "--app-id=A", "--secret=S", "--event-type=COMMENT"},
       R"({"app_id":"A","event_type":"COMMENT","callback_url":"https://c","item_list":["7"]})",
       "app_id=A  event_type=COMMENT  callback_url=https://c\nsubscribed items: [7]\n"},
      {{"business", "webhook", "delete", "--app-id=A", "--secret=S", "--event-type=COMMENT"},
       R"({"app_id":"A","event_type":"COMMENT","item_list":["3"]})",
       "deleted webhook  app_id=A  event_type=COMMENT\nremaining items subscribed: [3]\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto args = c.args;
    args.push_back("--human");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace QZ_TU
