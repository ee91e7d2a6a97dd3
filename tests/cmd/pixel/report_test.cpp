// The event-style body commands: pixel track, pixel batch, event track, and the pixel bodies
// merged the same way (pixel update, pixel event create).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

// Command words that each case extends with its own flags.
const std::vector<std::string> kTrack = {"pixel", "track"};
const std::vector<std::string> kBatch = {"pixel", "batch"};
const std::vector<std::string> kEventTrack = {"event", "track"};
const std::vector<std::string> kUpdate = {"pixel", "update"};
const std::vector<std::string> kEventCreate = {"pixel", "event", "create"};

// The whole family: overrides over the body, required keys and the extra checks. `want` is
// the body posted, or the error ("Error: ...") after which nothing is sent or printed.
TEST(EventBodies, OverridesAndRequiredKeys) {
  // advertiser_id as a bare key and value, spliced into the pixel update and event create bodies.
  // It comes from the environment and replaces the body's own value, as the 999 case shows. Track,
  // batch and event track bodies carry none.
  const std::string adv = R"("advertiser_id":")" + kAdv + R"(")";
  // The command posts this body and prints the answer.
  auto sends = [](std::vector<std::string> args, const std::string& path, const std::string& body) {
    // The runner's default answer prints as {} here, so the posted body is the only thing that
    // differs between these cases.
    return CommandCase{.args = std::move(args), .sent = jsonPost(path, body), .out = "{}\n"};
  };
  // The command stops with this error before sending anything.
  auto refused = [](std::vector<std::string> args, const std::string& err) {
    // Some refusals also pass --dry-run, which shows that for batch and event track these checks
    // run before the dry run prints anything.
    return CommandCase{.args = std::move(args), .status = 1, .err = "Error: " + err + "\n"};
  };
  // Flags and --body merge into one object, posted with its keys in alphabetical order. A
  // non-empty flag replaces the body's key, while an empty one such as --event-id= or --pixel-id=
  // neither replaces nor adds it. For example, --pixel-code=P and --event-id=ev-1 over a body
  // holding pixel_code B and event Old post pixel_code P, event Old and event_id ev-1. An empty
  // object or array counts as missing, an explicit null does not, and 19.90 is kept as written.
  runCommandCases({
      // pixel track
      sends(with(kTrack, {"--pixel-code=P", "--event=E", "--event-id=", R"(--body={"context":{"ad":{}}})"}),
            "/pixel/track/", R"({"context":{"ad":{}},"event":"E","pixel_code":"P"})"),
      sends(with(kTrack, {"--event=E", R"(--body={"pixel_code":"B","context":{"x":1}})"}),
            "/pixel/track/", R"({"context":{"x":1},"event":"E","pixel_code":"B"})"),
      sends(with(kTrack, {"--pixel-code=P", "--event-id=ev-1", R"(--body={"pixel_code":"B","event":"Old","context":{"x":1}})"}),
            "/pixel/track/", R"({"context":{"x":1},"event":"Old","event_id":"ev-1","pixel_code":"P"})"),
      sends(with(kTrack, {"--pixel-code=P", "--event=E",
                           R"(--body={"context":{"user":{"email":"A@B.com"}},"properties":{"value":19.90,"currency":"USD"},"timestamp":1735689600})"}),
            "/pixel/track/", R"({"context":{"user":{"email":"A@B.com"}},"event":"E","pixel_code":"P","properties":{"currency":"USD","value":19.90},"timestamp":1735689600})"),
      refused(with(kTrack, {"--pixel-code=P", "--event=E", R"(--body={"context":{}})"}),
              "missing required fields: [context]"),
      refused(with(kTrack, {}), "missing required fields: [pixel_code event context]"),
      refused(with(kTrack, {"--body=[1]"}),
              "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
      // pixel batch
      sends(with(kBatch, {"--pixel-code=P", R"(--body={"batch":[{"event":"E"}],"pixel_code":"B"})"}),
            "/pixel/batch/", R"({"batch":[{"event":"E"}],"pixel_code":"P"})"),
      refused(with(kBatch, {"--pixel-code=P"}), "missing required fields: [batch]"),
      refused(with(kBatch, {"--pixel-code=P", "--dry-run"}), "missing required fields: [batch]"),
      refused(with(kBatch, {R"(--body={"batch":[]})"}), "missing required fields: [pixel_code batch]"),
      // event track
      sends(with(kEventTrack, {"--event-source=anything", "--event-source-id=S",
                                R"(--body={"data":[{"event":"E","event_time":1735689600,"properties":{"value":19.90}}]})"}),
            "/event/track/", R"({"data":[{"event":"E","event_time":1735689600,"properties":{"value":19.90}}],"event_source":"anything","event_source_id":"S"})"),
      refused(with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":[]})"}),
              "missing required fields: [data]"),
      refused(with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":{"a":1}})"}),
              "data must be a non-empty array"),
      refused(with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":"x"})", "--dry-run"}),
              "data must be a non-empty array"),
      refused(with(kEventTrack, {}), "missing required fields: [event_source event_source_id data]"),
      // pixel update: pixel_name is set whenever its flag is given and counts whenever the key is there
      sends(with(kUpdate, {"--pixel-id=1", "--pixel-name="}),
            "/pixel/update/", "{" + adv + R"(,"pixel_id":"1","pixel_name":""})"),
      refused(with(kUpdate, {"--pixel-id=1"}), "missing required fields: [pixel_name]"),
      sends(with(kUpdate, {"--pixel-id=1", R"(--body={"pixel_name":"Old"})"}),
            "/pixel/update/", "{" + adv + R"(,"pixel_id":"1","pixel_name":"Old"})"),
      sends(with(kUpdate, {"--pixel-id=1", "--pixel-name=New", R"(--body={"pixel_name":"Old"})"}),
            "/pixel/update/", "{" + adv + R"(,"pixel_id":"1","pixel_name":"New"})"),
      sends(with(kUpdate, {"--pixel-id=1", "--pixel-name", "", R"(--body={"pixel_name":"Old"})"}),
            "/pixel/update/", "{" + adv + R"(,"pixel_id":"1","pixel_name":""})"),
      sends(with(kUpdate, {"--pixel-id=1", R"(--body={"pixel_name":null,"advertiser_id":"999"})"}),
            "/pixel/update/", "{" + adv + R"(,"pixel_id":"1","pixel_name":null})"),
      sends(with(kUpdate, {"--pixel-id=", R"(--body={"pixel_id":"B","pixel_name":"n"})"}),
            "/pixel/update/", "{" + adv + R"(,"pixel_id":"B","pixel_name":"n"})"),
      refused(with(kUpdate, {"--pixel-id=", "--pixel-name=n"}), "missing required fields: [pixel_id]"),
      refused(with(kUpdate, {"--pixel-id=1", "--pixel-name=n", R"(--body="x")"}),
              "body is not a JSON object: json: cannot unmarshal string into Go value of type map[string]interface {}"),
      // pixel event create
      sends(with(kEventCreate, {"--pixel-id=P", R"(--body={"pixel_events":[{"event_type":"ADD_TO_CART"}]})"}),
            "/pixel/event/create/", "{" + adv + R"(,"pixel_events":[{"event_type":"ADD_TO_CART"}],"pixel_id":"P"})"),
      sends(with(kEventCreate, {"--pixel-id=", R"(--body={"pixel_id":"B","pixel_events":[{"x":1}]})"}),
            "/pixel/event/create/", "{" + adv + R"(,"pixel_events":[{"x":1}],"pixel_id":"B"})"),
      refused(with(kEventCreate, {"--pixel-id=P", R"(--body={"pixel_events":[]})"}),
              "missing required fields: [pixel_events]"),
  });
}

// A minimal track line that passes every check, shared by the tests below together with the body
// it posts.
const std::vector<std::string> kTrackLine = with(kTrack, {"--pixel-code=P", "--event=E", R"(--body={"context":{"x":1}})"});
// The batch is only checked for being a non-empty array, so [1] passes.
const std::vector<std::string> kBatchLine = with(kBatch, {"--pixel-code=P", R"(--body={"batch":[1]})"});
// data is likewise only checked for being a non-empty array.
const std::vector<std::string> kEventTrackLine =
    with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":[1]})"});
// What those lines send.
const Sent kTrackSent = jsonPost("/pixel/track/", R"({"context":{"x":1},"event":"E","pixel_code":"P"})");
const Sent kBatchSent = jsonPost("/pixel/batch/", R"({"batch":[1],"pixel_code":"P"})");
const Sent kEventTrackSent = jsonPost("/event/track/", R"({"data":[1],"event_source":"web","event_source_id":"S"})");

// Where each goes, what JSON mode prints and what human mode says.
TEST(EventBodies, EndpointsAndBothOutputModes) {
  const std::vector<std::string> update = with(kUpdate, {"--pixel-id=1", "--pixel-name=n"});
  // Unlike the track lines, the update body also gets advertiser_id.
  const Sent updateSent = jsonPost("/pixel/update/", R"({"advertiser_id":")" + kAdv + R"(","pixel_id":"1","pixel_name":"n"})");
  const std::vector<std::string> create = with(kEventCreate, {"--pixel-id=1", R"(--body={"pixel_events":[1]})"});
  const Sent createSent =
      jsonPost("/pixel/event/create/", R"({"advertiser_id":")" + kAdv + R"(","pixel_events":[1],"pixel_id":"1"})");
  // A partial failure: in human mode each failed event prints on stdout as idx and error, and the
  // count goes to stderr.
  const std::string partial =
      R"({"partial_failure":true,"failed_events":[{"order_in_batch":3,"error":"invalid event name"}]})";
  // Failed events without partial_failure: human mode then reports all events and ignores the
  // list, while partial_failure alone reports 0 rejected.
  const std::string allReported = R"({"failed_events":[{"order_in_batch":3,"error":"x"}]})";
  // Each command runs in both JSON and human mode. Event track in human mode prints ok on stdout
  // and a note on stderr even though its data is empty.
  runCommandCases({
      {.args = kTrackLine, .sent = kTrackSent, .out = "{\n  \"k\": \"v\"\n}\n", .reply = Reply::ok(R"({"k":"v"})")},
      {.args = with(kTrackLine, {"--human"}), .sent = kTrackSent, .err = "event reported\n", .reply = Reply::ok(R"({"k":"v"})")},
      {.args = kEventTrackLine, .sent = kEventTrackSent, .out = "{}\n"},
      {.args = with(kEventTrackLine, {"--human"}),
       .sent = kEventTrackSent,
       .out = "ok\n",
       .err = "event track: OK (data is empty by design; check stderr for errors)\n"},
      {.args = kBatchLine,
       .sent = kBatchSent,
       .out = "{\n  \"partial_failure\": true,\n  \"failed_events\": [\n    {\n      \"order_in_batch\": 3,\n      \"error\": "
              "\"invalid event name\"\n    }\n  ]\n}\n",
       .reply = Reply::ok(partial)},
      {.args = with(kBatchLine, {"--human"}),
       .sent = kBatchSent,
       .out = "idx=3  invalid event name\n",
       .err = "partial failure: 1 event(s) rejected\n",
       .reply = Reply::ok(partial)},
      {.args = kBatchLine,
       .sent = kBatchSent,
       .out = "{\n  \"failed_events\": [\n    {\n      \"order_in_batch\": 3,\n      \"error\": \"x\"\n    }\n  ]\n}\n",
       .reply = Reply::ok(allReported)},
      {.args = with(kBatchLine, {"--human"}), .sent = kBatchSent, .err = "all events reported\n", .reply = Reply::ok(allReported)},
      {.args = kBatchLine,
       .sent = kBatchSent,
       .out = "{\n  \"partial_failure\": true\n}\n",
       .reply = Reply::ok(R"({"partial_failure":true})")},
      {.args = with(kBatchLine, {"--human"}),
       .sent = kBatchSent,
       .err = "partial failure: 0 event(s) rejected\n",
       .reply = Reply::ok(R"({"partial_failure":true})")},
      {.args = update, .sent = updateSent, .out = "{}\n"},
      {.args = with(update, {"--human"}), .sent = updateSent, .err = "pixel updated\n"},
      {.args = create, .sent = createSent, .out = "{}\n"},
      {.args = with(create, {"--human"}), .sent = createSent, .err = "pixel events created\n"},
  });
}

TEST(EventBodies, DryRunPrintsTheMergedBody) {
  runCommandCases({
      {.args = with(kBatch, {"--dry-run", "--pixel-code=<P>", "--body=-"}),
       .out = "{\n  \"batch\": [\n    {\n      \"event\": \"E\",\n      \"value\": 1.50\n    }\n  ],\n"
              "  \"pixel_code\": \"\\u003cP\\u003e\",\n  \"z\": null\n}\n",
       .err = kBodyBanner,
       .stdin_text = R"({"batch":[{"event":"E","value":1.50}],"z":null})"},
      {.args = with(kUpdate, {"--dry-run", "--pixel-id=7", "--pixel-name=", "--body-from-file={dir}/update.json"}),
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"automatic_advanced_matching_fields\": {\n    \"email\": true\n  },\n"
              "  \"pixel_id\": \"7\",\n  \"pixel_name\": \"\"\n}\n",
       .err = kBodyBanner,
       .setup = [](ApiEnv& env) {
         // Written into the case's directory before the run, where
         // --body-from-file={dir}/update.json reads it.
         env.dir().file("update.json", R"({"automatic_advanced_matching_fields":{"email":true}})");
       }},
  });
}

// With a token but an empty advertiser variable, track, batch and event track still send, since
// their bodies carry no advertiser_id.
TEST(EventBodies, TokenButNoAdvertiser) {
  runCommandCases(
      {
          {.args = kTrackLine, .sent = kTrackSent, .out = "{}\n"},
          {.args = kBatchLine, .sent = kBatchSent, .out = "{}\n"},
          {.args = kEventTrackLine, .sent = kEventTrackSent, .out = "{}\n"},
          // the pixel bodies on one ad account keep the guard
          {.args = with(kUpdate, {"--pixel-id=1", "--pixel-name=n"}), .status = 1, .err = kAdvertiserGuard},
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// In both output modes.
TEST(EventBodies, AnswersThatFail) {
  const std::string noData = "Error: decode response: unexpected end of JSON input\n";
  // A top-level array where the track answer object is expected.
  const std::string trackArray =
      "Error: decode response: json: cannot unmarshal array into Go value of type pixel.TrackResponse\n";
  // A JSON string where event track's summary object is expected.
  const std::string eventTrackString =
      "Error: decode response: json: cannot unmarshal string into Go value of type event.TrackSummary\n";
  const std::string batchObject =
      "Error: decode response: json: cannot unmarshal object into Go struct field BatchResponse.failed_events of type "
      "[]pixel.BatchFailedEvent\n";
  // a field of a record the package names: the struct is named bare, as Go names it
  const std::string batchField =
      "Error: decode response: json: cannot unmarshal string into Go struct field "
      "BatchFailedEvent.failed_events.order_in_batch of type int\n";
  // order_in_batch as a string where an int is needed, so decoding fails inside a failed event.
  const Reply badOrder = Reply::ok(R"({"failed_events":[{"order_in_batch":"x"}]})");
  // a batch accepted only in part comes with a non-zero code: the command fails
  const std::string partial = "Error: quazel api error: code=20001 message=\"partial success\" request_id=rid-9\n";
  // Appends --human, so each failing answer is tried in both modes.
  const auto human = [](const std::vector<std::string>& line) { return with(line, {"--human"}); };
  // Every error is the same in both modes, so a bad answer fails at decoding whichever output form
  // was asked for.
  runCommandCases({
      {.args = kTrackLine, .sent = kTrackSent, .status = 1, .err = noData, .reply = okWithoutData()},
      {.args = human(kTrackLine), .sent = kTrackSent, .status = 1, .err = noData, .reply = okWithoutData()},
      {.args = kTrackLine, .sent = kTrackSent, .status = 1, .err = trackArray, .reply = Reply::ok("[1]")},
      {.args = human(kTrackLine), .sent = kTrackSent, .status = 1, .err = trackArray, .reply = Reply::ok("[1]")},
      {.args = kEventTrackLine,
       .sent = kEventTrackSent,
       .status = 1,
       .err = eventTrackString,
       .reply = Reply::ok(R"("ok")")},
      {.args = human(kEventTrackLine),
       .sent = kEventTrackSent,
       .status = 1,
       .err = eventTrackString,
       .reply = Reply::ok(R"("ok")")},
      {.args = kBatchLine,
       .sent = kBatchSent,
       .status = 1,
       .err = batchObject,
       .reply = Reply::ok(R"({"failed_events":{}})")},
      {.args = human(kBatchLine),
       .sent = kBatchSent,
       .status = 1,
       .err = batchObject,
       .reply = Reply::ok(R"({"failed_events":{}})")},
      {.args = kBatchLine, .sent = kBatchSent, .status = 1, .err = batchField, .reply = badOrder},
      {.args = human(kBatchLine), .sent = kBatchSent, .status = 1, .err = batchField, .reply = badOrder},
      {.args = kBatchLine,
       .sent = kBatchSent,
       .status = 1,
       .err = partial,
       .reply = Reply::apiError(20001, "partial success", "rid-9")},
      {.args = human(kBatchLine),
       .sent = kBatchSent,
       .status = 1,
       .err = partial,
       .reply = Reply::apiError(20001, "partial success", "rid-9")},
  });
}

}  // namespace QZ_TU
