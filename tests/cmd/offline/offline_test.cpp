#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

TEST(OfflineSets, RequestBodies) {
  struct Case {
    std::vector<std::string> args;
    std::string path, body;  // body after advertiser_id
  };
  const std::vector<Case> cases = {
      {{"offline", "create", "--name=Store"}, "/offline/create/", R"(,"name":"Store"})"},
      {{"offline", "create", "--name=Store", "--description=POS", "--auto-tracking"}, "/offline/create/",
       R"(,"name":"Store","description":"POS","auto_tracking":true})"},
      {{"offline", "create", "--name=Store", "--auto-tracking=false"}, "/offline/create/",
       R"(,"name":"Store","auto_tracking":false})"},
      {{"offline", "update", "--event-set-id=5"}, "/offline/update/", R"(,"event_set_id":"5"})"},
      {{"offline", "update", "--event-set-id=5", "--name=N", "--auto-tracking=false"}, "/offline/update/",
       R"(,"event_set_id":"5","name":"N","auto_tracking":false})"},
      {{"offline", "update", "--event-set-id=5", "--auto-tracking"}, "/offline/update/",
       R"(,"event_set_id":"5","auto_tracking":true})"},
      {{"offline", "delete", "--event-set-id=5"}, "/offline/delete/", R"(,"event_set_id":"5"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(R"({"event_set_id":"5"})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"event_set_id\": \"5\"\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, R"({"advertiser_id":")" + kAdv + "\"" + c.body);
  }
}

TEST(OfflineSets, DryRunsAreNotCheckedAndEscape) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"offline", "create", "--name=A&B", "--auto-tracking", "--dry-run"},
       "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"A\\u0026B\",\n  \"auto_tracking\": true\n}\n"},
      {{"offline", "create", "--name=", "--dry-run"}, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"\"\n}\n"},
      {{"offline", "update", "--event-set-id=", "--dry-run"},
       "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"event_set_id\": \"\"\n}\n"},
      {{"offline", "delete", "--event-set-id=5", "--dry-run"},
       "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"event_set_id\": \"5\"\n}\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBodyBanner);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(OfflineSets, AnswersAndHumanLines) {
  struct Case {
    std::vector<std::string> args;
    std::string reply;
    int status;
    std::string out, err;
  };
  const std::string ok = R"({"code":0,"message":"OK"})";
  auto data = [](const std::string& d) { return R"({"code":0,"message":"OK","data":)" + d + "}"; };
  const std::vector<Case> cases = {
      {{"offline", "create", "--name=", "--human"}, ok, 1, "", "Error: name is required\n"},
      {{"offline", "update", "--event-set-id="}, ok, 1, "", "Error: event_set_id is required\n"},
      {{"offline", "delete", "--event-set-id="}, ok, 1, "", "Error: event_set_id is required\n"},
      {{"offline", "create", "--name=S", "--human"}, data(R"({"event_set_id":"5"})"), 0, "5\n", "event set created\n"},
      {{"offline", "create", "--name=S"}, ok, 1, "", "Error: decode response: unexpected end of JSON input\n"},
      {{"offline", "update", "--event-set-id=5", "--human"},
       data(R"({"event_set_id":"5","name":"S","auto_tracking":false,"update_time":"2025-01-02 03:04:05"})"), 0,
       "5  S  auto_tracking=false  updated=2025-01-02 03:04:05\n", "event set updated\n"},
      {{"offline", "update", "--event-set-id=5", "--human"}, data(R"({"event_set_id":"5"})"), 0,
       "5    auto_tracking=n/a  updated=\n", "event set updated\n"},
      {{"offline", "delete", "--event-set-id=5", "--human"}, data(R"({"event_set_id":"other"})"), 0, "5\n",
       "event set deleted\n"},
      {{"offline", "delete", "--event-set-id=5"}, ok, 1, "", "Error: decode response: unexpected end of JSON input\n"},
      {{"offline", "get", "--human"},
       data(R"({"event_set_list":[{"event_set_id":"1","name":"A","auto_tracking":true,"create_time":"c1","update_time":"u1"},
                                  {"event_set_id":"2","name":"B"}]})"),
       0, "1  A  auto_tracking=true  created=c1  updated=u1\n2  B  auto_tracking=n/a  created=  updated=\n", ""},
      {{"offline", "get", "--human"}, data(R"({"event_set_list":[]})"), 0, "", "no event sets matched\n"},
      {{"offline", "get"}, R"({"code":40001,"message":"bad","request_id":"r"})", 1, "",
       "Error: quazel api error: code=40001 message=\"bad\" request_id=r\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::raw(200, "application/json", c.reply));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[1];
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(OfflineSets, GetQuery) {
  struct Case {
    std::vector<std::string> args;
    std::string rawQuery;
  };
  const std::vector<Case> cases = {
      {{"offline", "get"}, "advertiser_id=" + kAdv},
      {{"offline", "get", "--event-set-ids=1,2", "--name=Store 1"},
       "advertiser_id=" + kAdv + "&event_set_ids=%5B%221%22%2C%222%22%5D&name=Store+1"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/offline/get/", Reply::ok(R"({"event_set_list":[]})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.rawQuery);
  }
}

TEST(OfflineEvents, AnyAnswerIsASuccess) {
  struct Case {
    std::string cmd;
    bool human;
    std::string reply;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {"track", true, R"({"code":0,"message":"OK"})", 0, "", "event reported\n"},
      {"track", false, R"({"code":0,"message":"OK"})", 1, "", "Error: unexpected end of JSON input\n"},
      {"track", false, R"({"code":0,"message":"OK","data":[1,"x"]})", 0, "[\n  1,\n  \"x\"\n]\n", ""},
      {"batch", true, R"({"code":0,"message":"OK","data":"odd"})", 0, "", "events batch reported\n"},
      {"batch", false, R"({"code":0,"message":"OK","data":{}})", 0, "{}\n", ""},
      {"batch", false, R"({"code":40002,"message":"bad set","request_id":"r"})", 1, "",
       "Error: quazel api error: code=40002 message=\"bad set\" request_id=r\n"},
  };
  const std::string trackBody =
      R"(--body={"event":"Purchase","event_set_id":"5","context":{"user":{}},"properties":{"value":1},"timestamp":1})";
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/offline/" + c.cmd + "/", Reply::raw(200, "application/json", c.reply));
    std::vector<std::string> args = {"offline", c.cmd,
                                     c.cmd == "track" ? trackBody : R"(--body={"event_set_id":"5","batch":[{}]})"};
    if (c.human) args.push_back("--human");
    auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().only().path, "/offline/" + c.cmd + "/");
  }
}

}  // namespace QZ_TU
