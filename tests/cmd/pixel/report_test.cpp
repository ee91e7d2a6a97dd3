// The event-style body commands: pixel track, pixel batch, event track, and the pixel bodies
// merged the same way (pixel update, pixel event create).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "core/json.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

const std::vector<std::string> kTrack = {"pixel", "track"};
const std::vector<std::string> kBatch = {"pixel", "batch"};
const std::vector<std::string> kEventTrack = {"event", "track"};
const std::vector<std::string> kUpdate = {"pixel", "update"};
const std::vector<std::string> kEventCreate = {"pixel", "event", "create"};

// The whole family: overrides over the body, required keys and the extra checks. `want` is
// the body posted, or the error ("Error: ...") after which nothing is sent or printed.
TEST(EventBodies, OverridesAndRequiredKeys) {
  struct Case {
    std::vector<std::string> args;
    std::string want;
  };
  const std::string adv = R"("advertiser_id":")" + kAdv + R"(")";
  const std::vector<Case> cases = {
      // pixel track
      {with(kTrack, {"--pixel-code=P", "--event=E", "--event-id=", R"(--body={"context":{"ad":{}}})"}),
       R"({"context":{"ad":{}},"event":"E","pixel_code":"P"})"},
      {with(kTrack, {"--event=E", R"(--body={"pixel_code":"B","context":{"x":1}})"}),
       R"({"context":{"x":1},"event":"E","pixel_code":"B"})"},
      {with(kTrack, {"--pixel-code=P", "--event-id=ev-1", R"(--body={"pixel_code":"B","event":"Old","context":{"x":1}})"}),
       R"({"context":{"x":1},"event":"Old","event_id":"ev-1","pixel_code":"P"})"},
      {with(kTrack, {"--pixel-code=P", "--event=E",
                    R"(--body={"context":{"user":{"email":"A@B.com"}},"properties":{"value":19.90,"currency":"USD"},"timestamp":1735689600})"}),
       R"({"context":{"user":{"email":"A@B.com"}},"event":"E","pixel_code":"P","properties":{"currency":"USD","value":19.90},"timestamp":1735689600})"},
      {with(kTrack, {"--pixel-code=P", "--event=E", R"(--body={"context":{}})"}), "Error: missing required fields: [context]"},
      {with(kTrack, {}), "Error: missing required fields: [pixel_code event context]"},
      {with(kTrack, {"--body=[1]"}),
       "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
      // pixel batch
      {with(kBatch, {"--pixel-code=P", R"(--body={"batch":[{"event":"E"}],"pixel_code":"B"})"}),
       R"({"batch":[{"event":"E"}],"pixel_code":"P"})"},
      {with(kBatch, {"--pixel-code=P"}), "Error: missing required fields: [batch]"},
      {with(kBatch, {"--pixel-code=P", "--dry-run"}), "Error: missing required fields: [batch]"},
      {with(kBatch, {R"(--body={"batch":[]})"}), "Error: missing required fields: [pixel_code batch]"},
      // event track
      {with(kEventTrack, {"--event-source=anything", "--event-source-id=S",
                         R"(--body={"data":[{"event":"E","event_time":1735689600,"properties":{"value":19.90}}]})"}),
       R"({"data":[{"event":"E","event_time":1735689600,"properties":{"value":19.90}}],"event_source":"anything","event_source_id":"S"})"},
      {with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":[]})"}),
       "Error: missing required fields: [data]"},
      {with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":{"a":1}})"}),
       "Error: data must be a non-empty array"},
      {with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":"x"})", "--dry-run"}),
       "Error: data must be a non-empty array"},
      {with(kEventTrack, {}), "Error: missing required fields: [event_source event_source_id data]"},
      // pixel update: pixel_name is set whenever its flag is given and counts whenever the key is there
      {with(kUpdate, {"--pixel-id=1", "--pixel-name="}), "{" + adv + R"(,"pixel_id":"1","pixel_name":""})"},
      {with(kUpdate, {"--pixel-id=1"}), "Error: missing required fields: [pixel_name]"},
      {with(kUpdate, {"--pixel-id=1", R"(--body={"pixel_name":"Old"})"}), "{" + adv + R"(,"pixel_id":"1","pixel_name":"Old"})"},
      {with(kUpdate, {"--pixel-id=1", "--pixel-name=New", R"(--body={"pixel_name":"Old"})"}),
       "{" + adv + R"(,"pixel_id":"1","pixel_name":"New"})"},
      {with(kUpdate, {"--pixel-id=1", "--pixel-name", "", R"(--body={"pixel_name":"Old"})"}),
       "{" + adv + R"(,"pixel_id":"1","pixel_name":""})"},
      {with(kUpdate, {"--pixel-id=1", R"(--body={"pixel_name":null,"advertiser_id":"999"})"}),
       "{" + adv + R"(,"pixel_id":"1","pixel_name":null})"},
      {with(kUpdate, {"--pixel-id=", R"(--body={"pixel_id":"B","pixel_name":"n"})"}), "{" + adv + R"(,"pixel_id":"B","pixel_name":"n"})"},
      {with(kUpdate, {"--pixel-id=", "--pixel-name=n"}), "Error: missing required fields: [pixel_id]"},
      {with(kUpdate, {"--pixel-id=1", "--pixel-name=n", R"(--body="x")"}),
       "Error: body is not a JSON object: json: cannot unmarshal string into Go value of type map[string]interface {}"},
      // pixel event create
      {with(kEventCreate, {"--pixel-id=P", R"(--body={"pixel_events":[{"event_type":"ADD_TO_CART"}]})"}),
       "{" + adv + R"(,"pixel_events":[{"event_type":"ADD_TO_CART"}],"pixel_id":"P"})"},
      {with(kEventCreate, {"--pixel-id=", R"(--body={"pixel_id":"B","pixel_events":[{"x":1}]})"}),
       "{" + adv + R"(,"pixel_events":[{"x":1}],"pixel_id":"B"})"},
      {with(kEventCreate, {"--pixel-id=P", R"(--body={"pixel_events":[]})"}), "Error: missing required fields: [pixel_events]"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    auto sent = env.server().requests();
    if (c.want.starts_with("Error: ")) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, c.want + "\n");
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(sent.empty());
      continue;
    }
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, c.want);
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
  }
}

// Where each goes, what JSON mode prints and what human mode says.
TEST(EventBodies, EndpointsAndBothOutputModes) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
    std::string data;
    std::string humanOut, humanErr;
  };
  const std::vector<Case> cases = {
      {with(kTrack, {"--pixel-code=P", "--event=E", R"(--body={"context":{"x":1}})"}), "/pixel/track/", R"({"k":"v"})", "",
       "event reported\n"},
      {with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":[1]})"}), "/event/track/", "{}",
       "ok\n", "event track: OK (data is empty by design; check stderr for errors)\n"},
      {with(kBatch, {"--pixel-code=P", R"(--body={"batch":[1]})"}), "/pixel/batch/",
       R"({"partial_failure":true,"failed_events":[{"order_in_batch":3,"error":"invalid event name"}]})",
       "idx=3  invalid event name\n", "partial failure: 1 event(s) rejected\n"},
      {with(kBatch, {"--pixel-code=P", R"(--body={"batch":[1]})"}), "/pixel/batch/",
       R"({"failed_events":[{"order_in_batch":3,"error":"x"}]})", "", "all events reported\n"},
      {with(kBatch, {"--pixel-code=P", R"(--body={"batch":[1]})"}), "/pixel/batch/", R"({"partial_failure":true})", "",
       "partial failure: 0 event(s) rejected\n"},
      {with(kUpdate, {"--pixel-id=1", "--pixel-name=n"}), "/pixel/update/", "{}", "", "pixel updated\n"},
      {with(kEventCreate, {"--pixel-id=1", R"(--body={"pixel_events":[1]})"}), "/pixel/event/create/", "{}", "",
       "pixel events created\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    auto indented = qz::json::indent(c.data);
    ASSERT_TRUE(indented);
    EXPECT_EQ(r.out, *indented + "\n");
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(env.server().requests().size(), 1u);
    EXPECT_EQ(env.server().only().path, c.path);
    EXPECT_EQ(env.server().only().header("Access-Token"), kTestToken);

    r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.humanOut);
    EXPECT_EQ(r.err, c.humanErr);
  }
}

TEST(EventBodies, DryRunPrintsTheMergedBody) {
  ApiEnv env;
  auto r = env.run(with(kBatch, {"--dry-run", "--pixel-code=<P>", "--body=-"}),
                   R"({"batch":[{"event":"E","value":1.50}],"z":null})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"batch\": [\n    {\n      \"event\": \"E\",\n      \"value\": 1.50\n    }\n  ],\n"
            "  \"pixel_code\": \"\\u003cP\\u003e\",\n  \"z\": null\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  const auto file = env.dir().file("update.json", R"({"automatic_advanced_matching_fields":{"email":true}})");
  r = env.run(with(kUpdate, {"--dry-run", "--pixel-id=7", "--pixel-name=", "--body-from-file=" + file}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv +
                       "\",\n  \"automatic_advanced_matching_fields\": {\n    \"email\": true\n  },\n"
                       "  \"pixel_id\": \"7\",\n  \"pixel_name\": \"\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(EventBodies, TokenButNoAdvertiser) {
  const std::vector<std::vector<std::string>> lines = {
      with(kTrack, {"--pixel-code=P", "--event=E", R"(--body={"context":{"x":1}})"}),
      with(kBatch, {"--pixel-code=P", R"(--body={"batch":[1]})"}),
      with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":[1]})"}),
  };
  for (const auto& line : lines) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(line, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(env.server().requests().size(), 1u);
    EXPECT_EQ(env.server().only().body.find("advertiser_id"), std::string::npos);
  }
  // the pixel bodies on one ad account keep the guard
  ApiEnv env;
  auto r = env.run(with(kUpdate, {"--pixel-id=1", "--pixel-name=n"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, kAdvertiserGuard);
}

TEST(EventBodies, AnswersThatFail) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
    Reply reply;
    std::string err;
  };
  const std::vector<Case> cases = {
      {with(kTrack, {"--pixel-code=P", "--event=E", R"(--body={"context":{"x":1}})"}), "/pixel/track/", okWithoutData(),
       "Error: decode response: unexpected end of JSON input\n"},
      {with(kTrack, {"--pixel-code=P", "--event=E", R"(--body={"context":{"x":1}})"}), "/pixel/track/", Reply::ok("[1]"),
       "Error: decode response: json: cannot unmarshal array into Go value of type pixel.TrackResponse\n"},
      {with(kEventTrack, {"--event-source=web", "--event-source-id=S", R"(--body={"data":[1]})"}), "/event/track/",
       Reply::ok(R"("ok")"), "Error: decode response: json: cannot unmarshal string into Go value of type event.TrackSummary\n"},
      {with(kBatch, {"--pixel-code=P", R"(--body={"batch":[1]})"}), "/pixel/batch/", Reply::ok(R"({"failed_events":{}})"),
       "Error: decode response: json: cannot unmarshal object into Go struct field BatchResponse.failed_events of type "
       "[]pixel.BatchFailedEvent\n"},
      // a batch accepted only in part comes with a non-zero code: the command fails
      {with(kBatch, {"--pixel-code=P", R"(--body={"batch":[1]})"}), "/pixel/batch/",
       Reply::apiError(20001, "partial success", "rid-9"),
       "Error: quazel api error: code=20001 message=\"partial success\" request_id=rid-9\n"},
  };
  for (const auto& c : cases) {
    for (bool human : {false, true}) {
      ApiEnv env;
      env.server().on(c.path, c.reply);
      auto r = env.run(human ? with(c.args, {"--human"}) : c.args);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, c.err);
      EXPECT_EQ(env.server().requests().size(), 1u);
    }
  }
}

}  // namespace QZ_TU
