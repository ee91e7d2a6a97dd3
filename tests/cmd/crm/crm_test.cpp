#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

TEST(CRM, Create) {
  struct Case {
    std::vector<std::string> args;
    std::string reply;
    int status;
    std::string body, out, err;  // body: the request posted, "" for none
  };
  const std::string created =
      R"({"code":0,"message":"OK","data":{"event_set_id":"8","name":"Leads","create_time":"2025-01-01 00:00:00"}})";
  const std::string body = R"({"advertiser_id":")" + kAdv + R"(","name":"Leads"})";
  const std::vector<Case> cases = {
      {{"crm", "create", "--name=Leads"}, created, 0, body,
       "{\n  \"event_set_id\": \"8\",\n  \"name\": \"Leads\",\n  \"create_time\": \"2025-01-01 00:00:00\"\n}\n", ""},
      {{"crm", "create", "--name=Leads", "--human"}, created, 0, body, "8  Leads  created=2025-01-01 00:00:00\n",
       "CRM Event Set created: 8\n"},
      {{"crm", "create", "--name=<a&b>", "--dry-run"}, created, 0, "",
       "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"<a&b>\"\n}\n", kBodyBanner},
      {{"crm", "create", "--name=", "--dry-run"}, created, 0, "",
       "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"\"\n}\n", kBodyBanner},
      {{"crm", "create", "--name="}, created, 1, "", "", "Error: name is required\n"},
      {{"crm", "create", "--name=Leads"}, R"({"code":0,"message":"OK"})", 1, body, "",
       "Error: decode response: unexpected end of JSON input\n"},
      {{"crm", "create", "--name=Leads"}, R"({"code":40100,"message":"duplicate name","request_id":"r"})", 1, body,
       "", "Error: quazel api error: code=40100 message=\"duplicate name\" request_id=r\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/crm/create/", Reply::raw(200, "application/json", c.reply));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    if (c.body.empty()) {
      EXPECT_TRUE(env.server().requests().empty());
    } else {
      EXPECT_EQ(env.server().only().body, c.body);
    }
  }
}

TEST(CRM, List) {
  struct Case {
    std::vector<std::string> args;
    std::string data;
    std::string rawQuery, out, err;
  };
  const std::string two =
      R"({"crm_event_sets":[{"event_set_id":"1","name":"A","create_time":"t1"},{"event_set_id":"2","name":"B"}]})";
  const std::vector<Case> cases = {
      {{"crm", "list"}, two, "advertiser_id=" + kAdv, "", ""},
      {{"crm", "list", "--name=A b", "--event-set-ids=2,1", "--human"}, two,
       "advertiser_id=" + kAdv + "&event_set_ids=%5B%222%22%2C%221%22%5D&name=A+b",
       "1  A  created=t1\n2  B  created=\n", ""},
      {{"crm", "list", "--human"}, R"({"crm_event_sets":[]})", "advertiser_id=" + kAdv, "",
       "no CRM Event Sets matched (check filters or create one with `qzcli crm create`)\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/crm/list/", Reply::ok(c.data));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    if (c.out.empty() && c.err.empty()) {
      EXPECT_EQ(r.out.substr(0, 25), "{\n  \"crm_event_sets\": [\n ");
    } else {
      EXPECT_EQ(r.out, c.out);
    }
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().only().raw_query, c.rawQuery);
  }
}

}  // namespace QZ_TU
