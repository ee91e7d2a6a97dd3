// pixel create and pixel list (pixel update's body is in report_test.cpp).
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

// Command words that the cases extend with their own flags.
const std::vector<std::string> kCreate = {"pixel", "create"};
const std::vector<std::string> kList = {"pixel", "list"};

// Create posts advertiser_id, pixel_name and, only when given, pixel_category. Human mode prints
// the id, name, code and category on stdout and the new id on stderr. A dry run prints the body
// before any check, so an empty name passes there. Without --dry-run an empty name fails the
// command's own check, and a missing flag fails flag parsing with a different message. A non-zero
// code or an answer without data fails with status 1.
TEST(PixelCreate, Cases) {
  auto post = [](const std::string& body) {
    return jsonPost("/pixel/create/", body);
  };
  runCommandCases(
      {
          {.args = {"--pixel-name=Shop", "--pixel-category=ONLINE_STORE"},
           .sent = post(R"({"advertiser_id":")" + kAdv + R"(","pixel_name":"Shop","pixel_category":"ONLINE_STORE"})"),
           .out = "{\n  \"pixel_id\": \"777\",\n  \"pixel_code\": \"C7\",\n  \"pixel_name\": \"Shop\",\n  "
                  "\"pixel_category\": \"ONLINE_STORE\",\n  \"advanced_matching_fields\": {\n    \"email\": true\n  },\n  "
                  "\"pixel_script\": \"<script/>\"\n}\n"},
          {.args = {"--pixel-name=Shop", "--human"},
           .sent = post(R"({"advertiser_id":")" + kAdv + R"(","pixel_name":"Shop"})"),
           .out = "777  Shop  code=C7  category=ONLINE_STORE\n",
           .err = "pixel created: 777\n"},
          // The dry run comes before the checks.
          {.args = {"--pixel-name=", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"pixel_name\": \"\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--pixel-name=A&B", "--pixel-category=X", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv +
                  "\",\n  \"pixel_name\": \"A\\u0026B\",\n  \"pixel_category\": \"X\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--pixel-name="}, .status = 1, .err = "Error: pixel_name is required\n"},
          {.args = {}, .status = 1, .err = "Error: required flag(s) \"pixel-name\" not set\n"},
          {.args = {"--pixel-name=Shop"},
           .sent = post(R"({"advertiser_id":")" + kAdv + R"(","pixel_name":"Shop"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"name already used\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "name already used")},
          {.args = {"--pixel-name=Shop"},
           .sent = post(R"({"advertiser_id":")" + kAdv + R"(","pixel_name":"Shop"})"),
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = okWithoutData()},
      },
      {.prefix = kCreate, .reply = Reply::ok(R"({"pixel_id":"777","pixel_code":"C7","pixel_name":"Shop",
      "pixel_category":"ONLINE_STORE","advanced_matching_fields":{"email":true},"pixel_script":"<script/>"})")});
}

// A zero or negative page and page size are left out of the query. The other flags appear in
// alphabetical key order, so pixel_id comes last wherever its flag stands.
// --available-for-catalog-only is sent as a percent-encoded filtering object, with true or false.
TEST(PixelList, Query) {
  const std::string adv = "advertiser_id=" + kAdv;
  auto get = [](const std::string& rawQuery) {
    return Sent{.method = "GET", .path = "/pixel/list/", .raw_query = rawQuery};
  };
  const std::string out = "{\n  \"pixels\": []\n}\n";
  runCommandCases(
      {
          {.args = {}, .sent = get(adv), .out = out},
          {.args = {"--page=0", "--page-size=0"}, .sent = get(adv), .out = out},
          {.args = {"--page=-1", "--page-size=-5"}, .sent = get(adv), .out = out},
          {.args = {"--code=C1", "--pixel-id=P1", "--name=shop", "--order-by=LATEST_CREATE", "--page=2", "--page-size=20"},
           .sent = get(adv + "&code=C1&name=shop&order_by=LATEST_CREATE&page=2&page_size=20&pixel_id=P1"),
           .out = out},
          {.args = {"--available-for-catalog-only"},
           .sent = get(adv + "&filtering=%7B%22available_for_catalog_only%22%3Atrue%7D"),
           .out = out},
          {.args = {"--available-for-catalog-only=false"},
           .sent = get(adv + "&filtering=%7B%22available_for_catalog_only%22%3Afalse%7D"),
           .out = out},
      },
      {.prefix = kList, .reply = Reply::ok(R"({"pixels":[]})")});
}

// JSON mode reprints the answer whole, nested events and unknown keys included. Human mode cuts
// names over 30 columns to 29 plus an ellipsis, counts events from the array (0 when absent) and
// prints the page line on stderr. The cut stops at a character boundary and the padding counts
// characters. So 80 bytes of two-byte é, cut at 29 bytes, step back to 28: that gives 14
// characters plus the ellipsis, and 15 spaces pad the name to 30 columns.
TEST(PixelList, BothModes) {
  // Exactly 30 characters, printed uncut.
  const std::string name30(30, 'n');
  // 31 characters, expected as its first 29, abcdefghijklmnopqrstuvwxyz012, followed by an
  // ellipsis.
  const std::string name31 = "abcdefghijklmnopqrstuvwxyz01234";
  const Sent get = getQuery("/pixel/list/", "advertiser_id=" + kAdv);
  // A name cut keeps its characters whole.
  std::string name80, cut;
  for (int i = 0; i < 40; ++i) name80 += "\xC3\xA9";  // 80 bytes of é
  for (int i = 0; i < 14; ++i) cut += "\xC3\xA9";     // the cut at 29 bytes steps back to 28
  // The case with an events object where an array is expected fails decoding with status 1, even
  // in JSON mode.
  runCommandCases(
      {
          {.args = {},
           .sent = get,
           .out = "{\n  \"pixels\": [\n    {\n      \"pixel_id\": \"1\",\n      \"pixel_code\": \"C1\",\n      "
                  "\"pixel_name\": \"" + name30 + "\",\n      \"pixel_category\": \"ONLINE_STORE\",\n      \"events\": [\n   "
                  "     {\n          \"event_id\": \"e1\",\n          \"rules\": [\n            {\n              \"operator\": "
                  "\"EQ\"\n            }\n          ]\n        },\n        {\n          \"event_id\": \"e2\"\n        }\n      "
                  "],\n      \"asset_ownership\": {\n        \"updated_at\": 1700000000\n      }\n    },\n    {\n      "
                  "\"pixel_id\": \"2\",\n      \"pixel_code\": \"C2\",\n      \"pixel_name\": \"" + name31 +
                  "\",\n      \"x\": 1\n    }\n  ],\n  \"page_info\": {\n    \"page\": 1,\n    \"page_size\": 10,\n    "
                  "\"total_number\": 2,\n    \"total_page\": 1\n  }\n}\n"},
          {.args = {"--human"},
           .sent = get,
           .out = "1  " + name30 + "  code=C1  category=ONLINE_STORE  events=2\n" +
                  "2  abcdefghijklmnopqrstuvwxyz012…  code=C2  category=  events=0\n",
           .err = "page 1/1 (total=2, page_size=10)\n"},
          {.args = {"--human"},
           .sent = get,
           .err = "no pixels under this advertiser\n",
           .reply = Reply::ok(R"({"pixels":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")},
          {.args = {},
           .sent = get,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal object into Go struct field Pixel.pixels.events of type "
                  "[]PixelEvent\n",
           .reply = Reply::ok(R"({"pixels":[{"events":{}}]})")},
          {.args = {"--human"},
           .sent = get,
           .out = "1  " + cut + "…" + std::string(15, ' ') + "  code=C1  category=ONLINE_STORE  events=0\n",
           .reply = Reply::ok(R"({"pixels":[{"pixel_id":"1","pixel_code":"C1","pixel_name":")" + name80 +
                              R"(","pixel_category":"ONLINE_STORE"}]})")},
      },
      {.prefix = kList, .reply = Reply::ok(R"({"pixels":[
      {"pixel_id":"1","pixel_code":"C1","pixel_name":")" + name30 + R"(","pixel_category":"ONLINE_STORE",
       "events":[{"event_id":"e1","rules":[{"operator":"EQ"}]},{"event_id":"e2"}],"asset_ownership":{"updated_at":1700000000}},
      {"pixel_id":"2","pixel_code":"C2","pixel_name":")" + name31 + R"(","x":1}],
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")});
}

}  // namespace QZ_TU
