// App event reporting: keyed by the platform's app id, no advertiser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The app and offline event commands: the body's overrides and required keys. None needs an
// advertiser.
TEST(MeasurementEvents, OverridesAndRequiredKeys) {
  // Stops before sending anything.
  auto refused = [](std::vector<std::string> args, const std::string& err) {
    // This lambda hides the shared refused helper inside this test. It expects status 1 and the
    // message with an Error: prefix and trailing newline, and it gives no request.
    return CommandCase{.args = std::move(args), .status = 1, .err = "Error: " + err + "\n"};
  };
  runCommandCases(
      {
          refused({"app", "track"}, "missing required fields: [quazel_app_id context]"),
          refused({"app", "track", "--dry-run"}, "missing required fields: [quazel_app_id context]"),
          refused({"app", "batch"}, "missing required fields: [quazel_app_id batch]"),
          refused({"app", "track", "--quazel-app-id=A", R"(--body={"context":{}})"}, "missing required fields: [context]"),
          refused({"app", "batch", R"(--body={"quazel_app_id":"B","batch":[]})"}, "missing required fields: [batch]"),
          refused({"app", "track", "--body=[1]"},
                  "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
          {.args = {"app", "track", "--quazel-app-id=A", R"(--body={"quazel_app_id":"B","context":{"app":{"id":"x"}}})"},
           .sent = jsonPost("/app/track/", R"({"context":{"app":{"id":"x"}},"quazel_app_id":"A"})"),
           .out = "{}\n"},
          {.args = {"app", "track", "--quazel-app-id=", R"(--body={"quazel_app_id":"B","context":{"a":1}})"},
           .sent = jsonPost("/app/track/", R"({"context":{"a":1},"quazel_app_id":"B"})"),
           .out = "{}\n"},
          {.args = {"app", "batch", "--quazel-app-id=A", R"(--body={"batch":[{"v":1.50,"t":1700000000}],"z":"<&>"})"},
           .sent = jsonPost("/app/batch/", R"({"batch":[{"t":1700000000,"v":1.50}],"quazel_app_id":"A","z":"\u003c\u0026\u003e"})"),
           .out = "{}\n"},
          refused({"offline", "track"}, "missing required fields: [event event_set_id context properties timestamp]"),
          refused({"offline", "track", "--event-set-id=5", "--event=Purchase", "--dry-run"},
                  "missing required fields: [context properties timestamp]"),
          refused({"offline", "track",
                   R"(--body={"event":"E","event_set_id":"5","context":{"u":1},"properties":{},"timestamp":0})"},
                  "missing required fields: [properties]"),
          {.args = {"offline", "track", "--event=Purchase", "--event-set-id=",
                    R"(--body={"event":"E","event_set_id":"5","context":{"u":1},"properties":{"v":1},"timestamp":1700000000})"},
           .sent = jsonPost("/offline/track/",
                        R"({"context":{"u":1},"event":"Purchase","event_set_id":"5","properties":{"v":1},"timestamp":1700000000})"),
           .out = "{}\n"},
          refused({"offline", "batch", "--event-set-id=6"}, "missing required fields: [batch]"),
          {.args = {"offline", "batch", "--event-set-id=6", R"(--body={"event_set_id":"5","batch":[{},{}]})"},
           .sent = jsonPost("/offline/batch/", R"({"batch":[{},{}],"event_set_id":"6"})"),
           .out = "{}\n"},
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// --body=- reads the body from stdin_text, so the offline case's event_set_id 5 and its batch come
// only from there. The merged body is printed with sorted keys and with 9.90 unchanged, and
// kBodyBanner goes to stderr.
TEST(MeasurementEvents, DryRunsPrintTheMergedBody) {
  runCommandCases(
      {
          {.args = {"app", "batch", "--quazel-app-id=A", R"(--body={"batch":[{"value":9.90}]})"},
           .out = "{\n  \"batch\": [\n    {\n      \"value\": 9.90\n    }\n  ],\n  \"quazel_app_id\": \"A\"\n}\n",
           .err = kBodyBanner},
          {.args = {"offline", "batch", "--body=-"},
           .out = "{\n  \"batch\": [\n    1\n  ],\n  \"event_set_id\": \"5\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"},
       .env = {{"QUAZEL_ADVERTISER_ID", ""}},
       .stdin_text = R"({"event_set_id":"5","batch":[1]})"});
}

TEST(AppEvents, BatchAnswers) {
  // The sent body sorts batch before quazel_app_id, even though the app id comes from its own
  // flag, which the prefix gives before --body.
  const Sent sent = jsonPost("/app/batch/", R"({"batch":[{"event":"x"}],"quazel_app_id":"A"})");
  // There are two failed events, the second with index 0 and an empty error, to show that both
  // values still print in the human list.
  const std::string partial =
      R"({"code":0,"message":"OK","data":{"partial_failure":true,"failed_events":[{"order_in_batch":3,"error":"bad time"},{"order_in_batch":0,"error":""}]}})";
  // In human mode the failed events go to stdout, and their count to stderr, only when
  // partial_failure is true. When it is false, the command says batch reported and ignores
  // failed_events. JSON mode prints data re-indented. An order_in_batch given as a string fails to
  // decode.
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = sent,
           .out = "idx=3  error=bad time\nidx=0  error=\n",
           .err = "partial failure: 2 failed events\n",
           .reply = rawJSON(partial)},
          {.args = {},
           .sent = sent,
           .out = "{\n  \"partial_failure\": true,\n  \"failed_events\": [\n    {\n      \"order_in_batch\": 3,\n      "
                  "\"error\": \"bad time\"\n    },\n    {\n      \"order_in_batch\": 0,\n      \"error\": \"\"\n    }\n  ]\n}\n",
           .reply = rawJSON(partial)},
          {.args = {"--human"},
           .sent = sent,
           .err = "partial failure: 0 failed events\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{"partial_failure":true,"failed_events":[]}})")},
          {.args = {"--human"},
           .sent = sent,
           .err = "batch reported\n",
           .reply = rawJSON(
               R"({"code":0,"message":"OK","data":{"partial_failure":false,"failed_events":[{"order_in_batch":1,"error":"e"}]}})")},
          // accepted only in part: the platform's code ends the command, its data is not printed
          {.args = {},
           .sent = sent,
           .status = 1,
           .err = "Error: quazel api error: code=20001 message=\"partial failure\" request_id=r2\n",
           .reply = rawJSON(
               R"({"code":20001,"message":"partial failure","request_id":"r2","data":{"partial_failure":true,"failed_events":[{"order_in_batch":1}]}})")},
          {.args = {},
           .sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "FailedEvent.failed_events.order_in_batch of type int\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{"failed_events":[{"order_in_batch":"1"}]}})")},
      },
      {.prefix = {"app", "batch", "--quazel-app-id=A", R"(--body={"batch":[{"event":"x"}]})"},
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

TEST(AppEvents, TrackAnswers) {
  // The prefix supplies quazel_app_id only inside --body, and the sent body still puts context
  // first, by key order.
  const Sent sent = jsonPost("/app/track/", R"({"context":{"app":{"id":"x"}},"quazel_app_id":"A"})");
  const std::string noData = R"({"code":0,"message":"OK"})";
  // noData has no data member, which fails to decode in both modes with this message, whereas data
  // set to null is accepted in human mode.
  const std::string noDataErr = "Error: decode response: unexpected end of JSON input\n";
  // Any JSON object as data is enough for the human notice event reported, and JSON mode prints
  // that object re-indented. An array as data fails to decode.
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = sent,
           .err = "event reported\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{"anything":1}})")},
          {.args = {},
           .sent = sent,
           .out = "{\n  \"anything\": 1\n}\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{"anything":1}})")},
          {.args = {"--human"},
           .sent = sent,
           .err = "event reported\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":null})")},
          {.args = {"--human"}, .sent = sent, .status = 1, .err = noDataErr, .reply = rawJSON(noData)},
          {.args = {}, .sent = sent, .status = 1, .err = noDataErr, .reply = rawJSON(noData)},
          {.args = {},
           .sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go value of type TrackSummary\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":[1]})")},
      },
      {.prefix = {"app", "track", R"(--body={"quazel_app_id":"A","context":{"app":{"id":"x"}}})"}});
}

}  // namespace QZ_TU
