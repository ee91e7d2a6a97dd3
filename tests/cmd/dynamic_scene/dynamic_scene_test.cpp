/*
 * Tests the dynamic-scene commands (get, submit, report get, task create, task get) by running
 * each one against a stubbed API and checking the request sent, the exit status, stdout and
 * stderr. Each TEST hands runCommandCases a list of cases plus shared defaults: a command prefix
 * put before every case's args, and a default reply that a case can replace with its own .reply.
 * Cases that are dry runs or fail a local check carry no .sent. The advertiser comes from the test
 * environment, so every expected request starts from kAdv.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Held as a std::string so the expected queries and bodies below can splice it in with +.
const std::string kAdv = kTestAdvertiser;

// ---- get ---------------------------------------------------------------------------------

TEST(DynamicSceneGet, Cases) {
  const std::string path = "/dynamic_scene/get/";
  // A zero --page is left out of the query while --page-size=50 is kept, and --page=2 is sent. In
  // the human layout a missing music_name prints empty, missing width and height print 0x0, the
  // preview falls back to url when video_preview_url is absent (v2), duration gets two decimals (3
  // becomes 3.00s), and the paging line goes to stderr. An empty QUAZEL_ADVERTISER_ID trips
  // kAdvertiserGuard, and the last case swaps the default reply for an API error whose code,
  // message and request id all appear in the error line.
  runCommandCases(
      {
          {.args = {"--material-package-id=mp1", "--page=0", "--page-size=50"},
           .sent = getQuery(path, "advertiser_id=" + kAdv + "&material_package_id=mp1&page_size=50"),
           .out = "{\n  \"list\": [\n    {\n      \"video_id\": \"v1\",\n      \"music_name\": \"song\",\n      \"duration\": "
                  "12.5,\n      \"width\": 720,\n      \"height\": 1280,\n      \"video_preview_url\": \"https://pv/1\",\n      "
                  "\"url\": \"https://u/1\"\n    },\n    {\n      \"video_id\": \"v2\",\n      \"duration\": 3,\n      \"url\": "
                  "\"https://u/2\"\n    }\n  ],\n  \"page_info\": {\n    \"page\": 1,\n    \"page_size\": 50,\n    "
                  "\"total_number\": 2,\n    \"total_page\": 1\n  }\n}\n"},
          {.args = {"--material-package-id=mp1", "--page=2", "--human"},
           .sent = getQuery(path, "advertiser_id=" + kAdv + "&material_package_id=mp1&page=2"),
           .out = "v1  music=song  12.50s  720x1280  preview=https://pv/1\n"
                  "v2  music=  3.00s  0x0  preview=https://u/2\n",
           .err = "page 1/1 (total=2, page_size=50)\n"},
          {.args = {"--material-package-id="}, .status = 1, .err = "Error: material_package_id is required\n"},
          {.args = {"--material-package-id=mp1"}, .status = 1, .err = kAdvertiserGuard,
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--material-package-id=mp1"},
           .sent = getQuery(path, "advertiser_id=" + kAdv + "&material_package_id=mp1"),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"not in allow-list\" request_id=ds-1\n",
           .reply = Reply::apiError(40001, "not in allow-list", "ds-1")},
      },
      {.prefix = {"dynamic-scene", "get"},
       .reply = Reply::ok(R"({"list":[
      {"video_id":"v1","music_name":"song","duration":12.5,"width":720,"height":1280,
       "video_preview_url":"https://pv/1","url":"https://u/1"},
      {"video_id":"v2","duration":3,"url":"https://u/2"}],
    "page_info":{"page":1,"page_size":50,"total_number":2,"total_page":1}})")});
}

// ---- submit ------------------------------------------------------------------------------

// The body decodes into the command's record: keys match case-insensitively, unknown keys and
// empty lists drop, and the global advertiser wins. The dry run comes before the slot check.
TEST(DynamicSceneSubmit, Cases) {
  // The second slot gives only order, and the expected body below sends it with tag "" and
  // video_ids null but without mute or bgm_volume, so each slot field has its own rule for being
  // left out.
  const std::string body =
      R"(--body={"Slots":[{"ORDER":1,"tag":"intro","video_ids":["v1"],"mute":false,"bgm_volume":30},{"order":2}],)"
      R"("advertiser_id":"999","foo":1,"auto_soundtrack":true,"music_ids":[]})";
  // The expected JSON puts advertiser_id first, then slots, then auto_soundtrack; music_ids is
  // missing because its list was empty.
  const Sent sent = jsonPost("/dynamic_scene/material/submit/",
                         R"({"advertiser_id":")" + kAdv +
                             R"(","slots":[{"order":1,"tag":"intro","video_ids":["v1"],"mute":false,"bgm_volume":30},)"
                             R"({"order":2,"tag":"","video_ids":null}],"auto_soundtrack":true})");
  // Shared by three cases: no body at all, an explicit null slots list, and an empty body file.
  const std::string noSlots = "Error: slots is required (at least 1, up to 6)\n";
  // With no body the dry run prints slots as null, while --body=- reads stdin_text and prints an
  // explicit empty list as []. Both dry runs exit 0 and print kBodyBanner to stderr. A body that
  // is a JSON array, or slots given as an object, fails to decode and the decoder's own text is
  // passed through. Giving both --body and --body-from-file is refused before either is read.
  runCommandCases(
      {
          {.args = {body}, .sent = sent, .out = "{\n  \"material_package_id\": \"mp9\"\n}\n"},
          {.args = {body, "--human"}, .sent = sent, .out = "material_package_id=mp9\n"},
          {.args = {"--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"slots\": null\n}\n",
           .err = kBodyBanner},
          {.args = {"--body=-", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"slots\": []\n}\n",
           .err = kBodyBanner,
           .stdin_text = R"({"slots":[]})"},
          {.args = {}, .status = 1, .err = noSlots},
          {.args = {R"(--body={"slots":null})"}, .status = 1, .err = noSlots},
          {.args = {"--body=[]"},
           .status = 1,
           .err = "Error: body is not a valid JSON object: json: cannot unmarshal array into Go value of type "
                  "MaterialSubmitRequest\n"},
          {.args = {R"(--body={"slots":{"order":1}})", "--dry-run"},
           .status = 1,
           .err = "Error: body is not a valid JSON object: json: cannot unmarshal object into Go struct field "
                  "MaterialSubmitRequest.slots of type []Slot\n"},
          {.args = {"--body={}", "--body-from-file=f.json"},
           .status = 1,
           .err = "Error: --body and --body-from-file are mutually exclusive\n"},
          // An empty body file leaves the record empty.
          {.args = {"--body-from-file={dir}/empty.json"},
           .status = 1,
           .err = noSlots,
           .setup = [](ApiEnv& env) { env.dir().file("empty.json", ""); }},
      },
      {.prefix = {"dynamic-scene", "submit"}, .reply = Reply::ok(R"({"material_package_id":"mp9"})")});
}

// ---- report get --------------------------------------------------------------------------

TEST(DynamicSceneReportGet, Cases) {
  const std::string path = "/dynamic_scene/report/get/";
  // The query: the required keys and these others.
  auto query = [&](std::map<std::string, std::string> more) {
    // std::map::insert skips keys already present, so if a case passed one of these four keys its
    // own value would stay; the prefix flags always supply them.
    more.insert({{"advertiser_id", kAdv},
                 {"data_level", "ADGROUP"},
                 {"input_ids", R"(["1","2"])"},
                 {"dimensions", R"(["adgroup_id","video_id"])"}});
    return Sent{.method = "GET", .path = path, .query = more};
  };
  // The expected stdout for the default reply of an empty list.
  const std::string list = "{\n  \"list\": []\n}\n";
  // Comma lists such as --metrics become JSON arrays of strings in the query. Filter keys match
  // case-insensitively, the unknown "x" key is dropped and unset fields are left out, while [] and
  // null send no filters key at all. In the human layout dimensions and metrics win over the
  // singular dimension and metric, which are read only when the plural key is absent, and the raw
  // JSON text prints unchanged ({"a": 1}, 2.50). A row with neither key prints empty values, and
  // the paging line goes to stderr.
  runCommandCases(
      {
          {.args = {}, .sent = query({}), .out = list},
          {.args = {"--metrics=clicks,ctr", "--start-time=2025-01-01", "--end-time=2025-02-01", "--order-field=clicks",
                    "--order-type=ASC", "--page=1", "--page-size=1000"},
           .sent = query({{"metrics", R"(["clicks","ctr"])"},
                          {"start_time", "2025-01-01"},
                          {"end_time", "2025-02-01"},
                          {"order_field", "clicks"},
                          {"order_type", "ASC"},
                          {"page", "1"},
                          {"page_size", "1000"}}),
           .out = list},
          {.args = {R"(--filters=[{"FIELD_NAME":"video_id","filter_type":"IN","filter_value":"[\"1\"]","x":1},{"filter_type":"EQ"}])"},
           .sent = query({{"filters", R"([{"field_name":"video_id","filter_type":"IN","filter_value":"[\"1\"]"},{"filter_type":"EQ"}])"}}),
           .out = list},
          {.args = {"--filters=[]"}, .sent = query({}), .out = list},
          {.args = {"--filters=null"}, .sent = query({}), .out = list},
          {.args = {"--human"},
           .sent = query({}),
           .out = "dim={\"video_id\":\"v1\"} metrics={\"clicks\":\"3\"}\n"
                  "dim={\"a\": 1} metrics={\"b\": 2.50}\n"
                  "dim= metrics=\n",
           .err = "page 1/1 (total=3, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[
      {"dimensions":{"video_id":"v1"},"metrics":{"clicks":"3"},"dimension":{"ignored":1}},
      {"dimension":{"a": 1},"metric":{"b": 2.50}},
      {}],
    "page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})")},
          {.args = {"--filters={}"},
           .status = 1,
           .err = "Error: --filters is not a valid JSON array: json: cannot unmarshal object into Go value of type "
                  "[]ReportFilter\n"},
          {.args = {R"(--filters=[{"filter_value":["1"]}])"},
           .status = 1,
           .err = "Error: --filters is not a valid JSON array: json: cannot unmarshal array into Go struct field "
                  "ReportFilter.filter_value of type string\n"},
      },
      {.prefix = {"dynamic-scene", "report", "get", "--data-level=ADGROUP", "--input-ids=1,2",
                  "--dimensions=adgroup_id,video_id"},
       .reply = Reply::ok(R"({"list":[]})")});
  // A second run with a bare prefix, since the first run's prefix always supplies data level,
  // input ids and dimensions; each case here empties one of the three while setting the other two.
  runCommandCases(
      {
          refused({"--data-level=", "--input-ids=1", "--dimensions=a"}, "data_level is required"),
          refused({"--data-level=A", "--input-ids=", "--dimensions=a"}, "input_ids is required"),
          refused({"--data-level=A", "--input-ids=1", "--dimensions="}, "dimensions is required"),
      },
      {.prefix = {"dynamic-scene", "report", "get"}});
}

// ---- task create / get -------------------------------------------------------------------

TEST(DynamicSceneTaskCreate, Cases) {
  // The body sends advertiser_id before material_package_id.
  const Sent sent = jsonPost("/dynamic_scene/task/create/", R"({"advertiser_id":")" + kAdv + R"(","material_package_id":"mp1"})");
  // With --dry-run an empty material id is still printed with the banner and exit 0; only without
  // the dry run is it refused, so the check comes after the dry-run output.
  runCommandCases(
      {
          {.args = {"--material-package-id=mp1"}, .sent = sent, .out = "{\n  \"task_id\": \"t1\"\n}\n"},
          {.args = {"--material-package-id=mp1", "--human"}, .sent = sent, .out = "task_id=t1\n"},
          {.args = {"--material-package-id=", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"material_package_id\": \"\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--material-package-id="}, .status = 1, .err = "Error: material_package_id is required\n"},
      },
      {.prefix = {"dynamic-scene", "task", "create"}, .reply = Reply::ok(R"({"task_id":"t1"})")});
}

TEST(DynamicSceneTaskGet, Cases) {
  const std::string path = "/dynamic_scene/task/get/";
  // Without --task-id the query holds only the advertiser. In the human layout the status line
  // comes first, then one indented line per video with the preview taken from url, and error_msg
  // goes to stderr. The last case shows that a quota sent as a string fails decoding with exit 1
  // even under --human.
  runCommandCases(
      {
          {.args = {},
           .sent = getQuery(path, "advertiser_id=" + kAdv),
           .out = "{\n  \"status\": \"SUCCESS\",\n  \"material_package_id\": \"mp1\",\n  \"available_quota\": 3,\n  "
                  "\"error_msg\": \"partial\",\n  \"videos\": [\n    {\n      \"video_id\": \"v1\",\n      \"music_name\": "
                  "\"song\",\n      \"duration\": 12.5,\n      \"width\": 720,\n      \"height\": 1280,\n      \"url\": "
                  "\"https://u\"\n    }\n  ]\n}\n"},
          {.args = {"--task-id=t1", "--human"},
           .sent = getQuery(path, "advertiser_id=" + kAdv + "&task_id=t1"),
           .out = "status=SUCCESS  material_package_id=mp1  available_quota=3\n"
                  "  video_id=v1  music=song  12.50s  720x1280  preview=https://u\n",
           .err = "error_msg: partial\n"},
          {.args = {"--task-id=t1", "--human"},
           .sent = getQuery(path, "advertiser_id=" + kAdv + "&task_id=t1"),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "TaskGetResponse.available_quota of type int64\n",
           .reply = Reply::ok(R"({"status":"PROCESSING","available_quota":"3"})")},
      },
      {.prefix = {"dynamic-scene", "task", "get"},
       .reply = Reply::ok(R"({"status":"SUCCESS","material_package_id":"mp1",
      "available_quota":3,"error_msg":"partial","videos":[
        {"video_id":"v1","music_name":"song","duration":12.5,"width":720,"height":1280,"url":"https://u"}]})")});
}

}  // namespace QZ_TU
