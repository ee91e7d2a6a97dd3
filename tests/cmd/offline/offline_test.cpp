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

TEST(OfflineSets, RequestBodies) {
  runRequestCases({
      {{"offline", "create", "--name=Store"}, "POST", "/offline/create/", {}, kAdvBody + R"(,"name":"Store"})"},
      {{"offline", "create", "--name=Store", "--description=POS", "--auto-tracking"}, "POST", "/offline/create/", {},
       kAdvBody + R"(,"name":"Store","description":"POS","auto_tracking":true})"},
      {{"offline", "create", "--name=Store", "--auto-tracking=false"}, "POST", "/offline/create/", {},
       kAdvBody + R"(,"name":"Store","auto_tracking":false})"},
      {{"offline", "update", "--event-set-id=5"}, "POST", "/offline/update/", {}, kAdvBody + R"(,"event_set_id":"5"})"},
      {{"offline", "update", "--event-set-id=5", "--name=N", "--auto-tracking=false"}, "POST", "/offline/update/", {},
       kAdvBody + R"(,"event_set_id":"5","name":"N","auto_tracking":false})"},
      {{"offline", "update", "--event-set-id=5", "--auto-tracking"}, "POST", "/offline/update/", {},
       kAdvBody + R"(,"event_set_id":"5","auto_tracking":true})"},
      {{"offline", "delete", "--event-set-id=5"}, "POST", "/offline/delete/", {}, kAdvBody + R"(,"event_set_id":"5"})"},
  }, {R"({"event_set_id":"5"})", "{\n  \"event_set_id\": \"5\"\n}\n"});
}

TEST(OfflineSets, DryRunsAreNotCheckedAndEscape) {
  const std::vector<DryRunCase> cases = {
      {{"offline", "create", "--name=A&B", "--auto-tracking"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"A\\u0026B\",\n  \"auto_tracking\": true\n}\n"},
      {{"offline", "create", "--name="}, kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"\"\n}\n"},
      {{"offline", "update", "--event-set-id="},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"event_set_id\": \"\"\n}\n"},
      {{"offline", "delete", "--event-set-id=5"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"event_set_id\": \"5\"\n}\n"},
  };
  runDryRunCases(cases);
}

TEST(OfflineSets, AnswersAndHumanLines) {
  const Reply ok = rawJSON(R"({"code":0,"message":"OK"})");
  auto data = [](const std::string& d) { return rawJSON(R"({"code":0,"message":"OK","data":)" + d + "}"); };
  runAnswerCases({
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
      {{"offline", "get"}, rawJSON(R"({"code":40001,"message":"bad","request_id":"r"})"), 1, "",
       "Error: quazel api error: code=40001 message=\"bad\" request_id=r\n"},
  });
}

TEST(OfflineSets, GetQuery) {
  runQueryTextCases({
      {{"offline", "get"}, "/offline/get/", "advertiser_id=" + kAdv},
      {{"offline", "get", "--event-set-ids=1,2", "--name=Store 1"}, "/offline/get/",
       "advertiser_id=" + kAdv + "&event_set_ids=%5B%221%22%2C%222%22%5D&name=Store+1"},
  }, {R"({"event_set_list":[]})", "{\n  \"event_set_list\": []\n}\n"});
}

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
