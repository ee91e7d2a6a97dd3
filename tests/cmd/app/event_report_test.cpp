// App event reporting: keyed by the platform's app id, no advertiser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The app and offline event commands: the body's overrides and required keys. None needs an
// advertiser.
TEST(MeasurementEvents, OverridesAndRequiredKeys) {
  struct Case {
    std::vector<std::string> args;
    std::string sent;  // the body posted; "" when the command stops first
    std::string err;   // "" on success
  };
  const std::vector<Case> cases = {
      {{"app", "track"}, "", "Error: missing required fields: [quazel_app_id context]\n"},
      {{"app", "track", "--dry-run"}, "", "Error: missing required fields: [quazel_app_id context]\n"},
      {{"app", "batch"}, "", "Error: missing required fields: [quazel_app_id batch]\n"},
      {{"app", "track", "--quazel-app-id=A", R"(--body={"context":{}})"}, "",
       "Error: missing required fields: [context]\n"},
      {{"app", "batch", R"(--body={"quazel_app_id":"B","batch":[]})"}, "", "Error: missing required fields: [batch]\n"},
      {{"app", "track", "--body=[1]"}, "",
       "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}\n"},
      {{"app", "track", "--quazel-app-id=A", R"(--body={"quazel_app_id":"B","context":{"app":{"id":"x"}}})"},
       R"({"context":{"app":{"id":"x"}},"quazel_app_id":"A"})", ""},
      {{"app", "track", "--quazel-app-id=", R"(--body={"quazel_app_id":"B","context":{"a":1}})"},
       R"({"context":{"a":1},"quazel_app_id":"B"})", ""},
      {{"app", "batch", "--quazel-app-id=A", R"(--body={"batch":[{"v":1.50,"t":1700000000}],"z":"<&>"})"},
       R"({"batch":[{"t":1700000000,"v":1.50}],"quazel_app_id":"A","z":"\u003c\u0026\u003e"})", ""},
      {{"offline", "track"}, "",
       "Error: missing required fields: [event event_set_id context properties timestamp]\n"},
      {{"offline", "track", "--event-set-id=5", "--event=Purchase", "--dry-run"}, "",
       "Error: missing required fields: [context properties timestamp]\n"},
      {{"offline", "track", R"(--body={"event":"E","event_set_id":"5","context":{"u":1},"properties":{},"timestamp":0})"},
       "", "Error: missing required fields: [properties]\n"},
      {{"offline", "track", "--event=Purchase", "--event-set-id=",
        R"(--body={"event":"E","event_set_id":"5","context":{"u":1},"properties":{"v":1},"timestamp":1700000000})"},
       R"({"context":{"u":1},"event":"Purchase","event_set_id":"5","properties":{"v":1},"timestamp":1700000000})", ""},
      {{"offline", "batch", "--event-set-id=6"}, "", "Error: missing required fields: [batch]\n"},
      {{"offline", "batch", "--event-set-id=6", R"(--body={"event_set_id":"5","batch":[{},{}]})"},
       R"({"batch":[{},{}],"event_set_id":"6"})", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(c.args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    EXPECT_EQ(r.err, c.err);
    if (c.sent.empty()) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(env.server().requests().empty());
    } else {
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.out, "{}\n");
      auto req = env.server().only();
      EXPECT_EQ(req.path, "/" + c.args[0] + "/" + c.args[1] + "/");
      EXPECT_EQ(req.body, c.sent);
    }
  }
}

TEST(MeasurementEvents, DryRunsPrintTheMergedBody) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"app", "batch", "--quazel-app-id=A", R"(--body={"batch":[{"value":9.90}]})"},
       "{\n  \"batch\": [\n    {\n      \"value\": 9.90\n    }\n  ],\n  \"quazel_app_id\": \"A\"\n}\n"},
      {{"offline", "batch", "--body=-"}, "{\n  \"batch\": [\n    1\n  ],\n  \"event_set_id\": \"5\"\n}\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    std::vector<std::string> args = c.args;
    args.push_back("--dry-run");
    auto r = env.run(args, R"({"event_set_id":"5","batch":[1]})", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBodyBanner);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(AppEvents, BatchAnswers) {
  struct Case {
    std::vector<std::string> extra;
    std::string reply;
    int status;
    std::string out, err;
  };
  const std::vector<std::string> line = {"app", "batch", "--quazel-app-id=A", R"(--body={"batch":[{"event":"x"}]})"};
  const std::string partial =
      R"({"code":0,"message":"OK","data":{"partial_failure":true,"failed_events":[{"order_in_batch":3,"error":"bad time"},{"order_in_batch":0,"error":""}]}})";
  const std::vector<Case> cases = {
      {{"--human"}, partial, 0, "idx=3  error=bad time\nidx=0  error=\n", "partial failure: 2 failed events\n"},
      {{}, partial, 0,
       "{\n  \"partial_failure\": true,\n  \"failed_events\": [\n    {\n      \"order_in_batch\": 3,\n      \"error\": "
       "\"bad time\"\n    },\n    {\n      \"order_in_batch\": 0,\n      \"error\": \"\"\n    }\n  ]\n}\n",
       ""},
      {{"--human"}, R"({"code":0,"message":"OK","data":{"partial_failure":true,"failed_events":[]}})", 0, "",
       "partial failure: 0 failed events\n"},
      {{"--human"},
       R"({"code":0,"message":"OK","data":{"partial_failure":false,"failed_events":[{"order_in_batch":1,"error":"e"}]}})",
       0, "", "batch reported\n"},
      // accepted only in part: the platform's code ends the command, its data is not printed
      {{},
       R"({"code":20001,"message":"partial failure","request_id":"r2","data":{"partial_failure":true,"failed_events":[{"order_in_batch":1}]}})",
       1, "", "Error: quazel api error: code=20001 message=\"partial failure\" request_id=r2\n"},
      {{}, R"({"code":0,"message":"OK","data":{"failed_events":[{"order_in_batch":"1"}]}})", 1, "",
       "Error: decode response: json: cannot unmarshal string into Go struct field "
       "FailedEvent.failed_events.order_in_batch of type int\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/app/batch/", Reply::raw(200, "application/json", c.reply));
    std::vector<std::string> args = line;
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().only().body, R"({"batch":[{"event":"x"}],"quazel_app_id":"A"})");
  }
}

TEST(AppEvents, TrackAnswers) {
  struct Case {
    bool human;
    std::string reply;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {true, R"({"code":0,"message":"OK","data":{"anything":1}})", 0, "", "event reported\n"},
      {false, R"({"code":0,"message":"OK","data":{"anything":1}})", 0, "{\n  \"anything\": 1\n}\n", ""},
      {true, R"({"code":0,"message":"OK","data":null})", 0, "", "event reported\n"},
      {true, R"({"code":0,"message":"OK"})", 1, "", "Error: decode response: unexpected end of JSON input\n"},
      {false, R"({"code":0,"message":"OK"})", 1, "", "Error: decode response: unexpected end of JSON input\n"},
      {false, R"({"code":0,"message":"OK","data":[1]})", 1, "",
       "Error: decode response: json: cannot unmarshal array into Go value of type TrackSummary\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/app/track/", Reply::raw(200, "application/json", c.reply));
    std::vector<std::string> args = {"app", "track", R"(--body={"quazel_app_id":"A","context":{"app":{"id":"x"}}})"};
    if (c.human) args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace QZ_TU
