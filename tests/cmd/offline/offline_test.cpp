/*
 * Checks the offline event-set commands create, update, delete and get, and the track and batch
 * event reports. Each case compares the body or query sent, the dry-run print, and how the reply
 * maps to output and exit status. Write bodies begin with the advertiser and then the command's
 * keys in a fixed order, and an optional key appears only when its flag is given.
 */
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
// The head of every write body: the advertiser, then the command's own keys.
const std::string kAdvBody = R"({"advertiser_id":")" + kAdv + "\"";

// --auto-tracking alone sends true and --auto-tracking=false sends false, so the key is present
// whenever the flag is given. create orders name, description, auto_tracking; update puts
// event_set_id first.
TEST(OfflineSets, RequestBodies) {
  const std::string printed = "{\n  \"event_set_id\": \"5\"\n}\n";
  runCommandCases(
      {
          {.args = {"offline", "create", "--name=Store"},
           .sent = jsonPost("/offline/create/", kAdvBody + R"(,"name":"Store"})"),
           .out = printed},
          {.args = {"offline", "create", "--name=Store", "--description=POS", "--auto-tracking"},
           .sent =
               jsonPost("/offline/create/", kAdvBody + R"(,"name":"Store","description":"POS","auto_tracking":true})"),
           .out = printed},
          {.args = {"offline", "create", "--name=Store", "--auto-tracking=false"},
           .sent = jsonPost("/offline/create/", kAdvBody + R"(,"name":"Store","auto_tracking":false})"),
           .out = printed},
          {.args = {"offline", "update", "--event-set-id=5"},
           .sent = jsonPost("/offline/update/", kAdvBody + R"(,"event_set_id":"5"})"),
           .out = printed},
          {.args = {"offline", "update", "--event-set-id=5", "--name=N", "--auto-tracking=false"},
           .sent = jsonPost("/offline/update/", kAdvBody + R"(,"event_set_id":"5","name":"N","auto_tracking":false})"),
           .out = printed},
          {.args = {"offline", "update", "--event-set-id=5", "--auto-tracking"},
           .sent = jsonPost("/offline/update/", kAdvBody + R"(,"event_set_id":"5","auto_tracking":true})"),
           .out = printed},
          {.args = {"offline", "delete", "--event-set-id=5"},
           .sent = jsonPost("/offline/delete/", kAdvBody + R"(,"event_set_id":"5"})"),
           .out = printed},
      },
      {.reply = Reply::ok(R"({"event_set_id":"5"})")});
}

TEST(OfflineSets, DryRunsAreNotCheckedAndEscape) {
  const std::vector<CommandCase> cases = {
      {.args = {"offline", "create", "--name=A&B", "--auto-tracking"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"A\\u0026B\",\n  \"auto_tracking\": true\n}\n",
       .err = kBodyBanner},
      {.args = {"offline", "create", "--name="},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"\"\n}\n",
       .err = kBodyBanner},
      {.args = {"offline", "update", "--event-set-id="},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"event_set_id\": \"\"\n}\n",
       .err = kBodyBanner},
      {.args = {"offline", "delete", "--event-set-id=5"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"event_set_id\": \"5\"\n}\n",
       .err = kBodyBanner},
  };
  runCommandCases(cases, {.suffix = {"--dry-run"}});
}

// Empty required values fail with status 1 whatever the reply. In JSON mode, create and delete
// fail on a reply without data. delete --human prints the id from the command line, not the other
// id in the reply. Missing update fields print empty, and auto_tracking prints as n/a.
TEST(OfflineSets, AnswersAndHumanLines) {
  // A success envelope with no data key.
  const Reply ok = rawJSON(R"({"code":0,"message":"OK"})");
  // Wraps d as the data of a success envelope.
  auto data = [](const std::string& d) { return rawJSON(R"({"code":0,"message":"OK","data":)" + d + "}"); };
  runCommandCases(
      {
          {.args = {"offline", "create", "--name=", "--human"},
           .status = 1,
           .err = "Error: name is required\n",
           .reply = ok},
          {.args = {"offline", "update", "--event-set-id="},
           .status = 1,
           .err = "Error: event_set_id is required\n",
           .reply = ok},
          {.args = {"offline", "delete", "--event-set-id="},
           .status = 1,
           .err = "Error: event_set_id is required\n",
           .reply = ok},
          {.args = {"offline", "create", "--name=S", "--human"},
           .out = "5\n",
           .err = "event set created\n",
           .reply = data(R"({"event_set_id":"5"})")},
          {.args = {"offline", "create", "--name=S"},
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = ok},
          {.args = {"offline", "update", "--event-set-id=5", "--human"},
           .out = "5  S  auto_tracking=false  updated=2025-01-02 03:04:05\n",
           .err = "event set updated\n",
           .reply =
               data(R"({"event_set_id":"5","name":"S","auto_tracking":false,"update_time":"2025-01-02 03:04:05"})")},
          {.args = {"offline", "update", "--event-set-id=5", "--human"},
           .out = "5    auto_tracking=n/a  updated=\n",
           .err = "event set updated\n",
           .reply = data(R"({"event_set_id":"5"})")},
          {.args = {"offline", "delete", "--event-set-id=5", "--human"},
           .out = "5\n",
           .err = "event set deleted\n",
           .reply = data(R"({"event_set_id":"other"})")},
          {.args = {"offline", "delete", "--event-set-id=5"},
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = ok},
          {.args = {"offline", "get", "--human"},
           .out = "1  A  auto_tracking=true  created=c1  updated=u1\n2  B  auto_tracking=n/a  created=  updated=\n",
           .reply = data(
               R"({"event_set_list":[{"event_set_id":"1","name":"A","auto_tracking":true,"create_time":"c1","update_time":"u1"},
                                  {"event_set_id":"2","name":"B"}]})")},
          {.args = {"offline", "get", "--human"},
           .err = "no event sets matched\n",
           .reply = data(R"({"event_set_list":[]})")},
          {.args = {"offline", "get"},
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"bad\" request_id=r\n",
           .reply = rawJSON(R"({"code":40001,"message":"bad","request_id":"r"})")},
      },
      {.requests_unchecked = true});
}

// event_set_ids goes as a URL-encoded JSON array of strings, and the space in the name becomes +.
TEST(OfflineSets, GetQuery) {
  const std::string printed = "{\n  \"event_set_list\": []\n}\n";
  runCommandCases(
      {
          {.args = {"offline", "get"}, .sent = getQuery("/offline/get/", "advertiser_id=" + kAdv), .out = printed},
          {.args = {"offline", "get", "--event-set-ids=1,2", "--name=Store 1"},
           .sent = getQuery("/offline/get/",
                            "advertiser_id=" + kAdv + "&event_set_ids=%5B%221%22%2C%222%22%5D&name=Store+1"),
           .out = printed},
      },
      {.reply = Reply::ok(R"({"event_set_list":[]})")});
}

// track and batch pass --body through unchanged. Under --human, any reply with code 0 counts as
// success, even a string as data or no data at all, and only a note goes to stderr. JSON mode
// prints the data and fails without the decode-response prefix when there is none. A non-zero code
// still fails.
TEST(OfflineEvents, AnyAnswerIsASuccess) {
  const std::vector<std::string> track = {
      "offline", "track",
      R"(--body={"event":"Purchase","event_set_id":"5","context":{"user":{}},"properties":{"value":1},"timestamp":1})"};
  const std::vector<std::string> batch = {"offline", "batch", R"(--body={"event_set_id":"5","batch":[{}]})"};
  const Sent tracked{.method = "POST", .path = "/offline/track/"};
  const Sent batched{.method = "POST", .path = "/offline/batch/"};
  const Reply ok = rawJSON(R"({"code":0,"message":"OK"})");
  runCommandCases(
      {
          {.args = with(track, {"--human"}), .sent = tracked, .err = "event reported\n", .reply = ok},
          {.args = track, .sent = tracked, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = ok},
          {.args = track,
           .sent = tracked,
           .out = "[\n  1,\n  \"x\"\n]\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":[1,"x"]})")},
          {.args = with(batch, {"--human"}),
           .sent = batched,
           .err = "events batch reported\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":"odd"})")},
          {.args = batch, .sent = batched, .out = "{}\n", .reply = rawJSON(R"({"code":0,"message":"OK","data":{}})")},
          {.args = batch,
           .sent = batched,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"bad set\" request_id=r\n",
           .reply = rawJSON(R"({"code":40002,"message":"bad set","request_id":"r"})")},
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

}  // namespace QZ_TU
