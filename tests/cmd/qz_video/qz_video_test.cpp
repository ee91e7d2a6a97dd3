/*
 * Tests the qz-video commands info, authorize, list and unbind. Each case runs the CLI against a
 * scripted reply and compares the request sent, the exit status and both output streams. Options
 * shared by a group of cases add a prefix or suffix to every argument list, override the
 * environment, or mark the requests as not compared. The cases cover how auth codes and list
 * filters are encoded, the --human layouts, dry runs, and the refusals for an empty advertiser,
 * auth code or item id.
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

// Every expected query and body embeds this advertiser. The cases take it from the environment,
// since clearing QUAZEL_ADVERTISER_ID makes them fail.
const std::string kAid = kTestAdvertiser;

// A full info answer. extra is a key the layout ignores. A duration of 15.25 appears in human mode
// with one decimal, as 15.2s.
const char* kInfoData = R"({
  "auth_info":{"auth_start_time":"2025-01-01 00:00:00","auth_end_time":"2025-02-01 00:00:00"},
  "item_info":{"item_id":"7300000000000000001","item_type":"VIDEO","text":"hi","extra":1},
  "user_info":{"identity_id":"ID-9","identity_type":"AUTH_CODE","quazel_name":"brand"},
  "video_info":{"video_id":"v09","width":720,"height":1280,"duration":15.25,"size":100}})";

// The auth code is percent-encoded after advertiser_id: # becomes %23, + becomes %2B, / becomes
// %2F and = becomes %3D. The JSON reply is printed indented, with the 20-digit number kept digit
// for digit.
TEST(QzVideoInfo, SendsTheCodeEncodedAndPrintsData) {
  runCommandCases({
      {.args = {"qz-video", "info", "--auth-code", "#ab+c/d="},
       .sent = Sent{.method = "GET",
                    .path = "/qz_video/info/",
                    .raw_query = "advertiser_id=" + kAid + "&auth_code=%23ab%2Bc%2Fd%3D",
                    .keys = {{"auth_code", "#ab+c/d="}}},
       .out = "{\n  \"item_info\": {\n    \"item_id\": \"1\"\n  },\n  \"n\": 12345678901234567890\n}\n",
       .reply = Reply::ok(R"({"item_info":{"item_id":"1"},"n":12345678901234567890})")},
  });
}

// Values start at a fixed column. identity shows the id, then the type in parentheses, and the
// auth window joins start and end with an arrow. In the second reply, video_info has a width but a
// null video_id, and no video line is printed. The missing identity and window fields keep their
// separators: "  ()" and " → ".
TEST(QzVideoInfo, HumanLayoutWithAndWithoutVideo) {
  const std::string head =
      "item_id:      7300000000000000001\n"
      "item_type:    VIDEO\n"
      "identity_id:  ID-9  (AUTH_CODE)\n"
      "quazel_name:  brand\n"
      "auth window:  2025-01-01 00:00:00 → 2025-02-01 00:00:00\n";
  // The video line shows width x height, then the duration with one decimal, then the video id.
  runCommandCases(
      {
          {.args = {"qz-video", "info", "--auth-code=x"},
           .out = head + "video:        720x1280  15.2s  v09\n",
           .reply = Reply::ok(kInfoData)},
          {.args = {"qz-video", "info", "--auth-code=x"},
           .out = "item_id:      5\nitem_type:    CAROUSEL\nidentity_id:    ()\nquazel_name:  \nauth window:   → \n",
           .reply = Reply::ok(R"({"item_info":{"item_id":"5","item_type":"CAROUSEL"},
      "video_info":{"width":1,"video_id":null}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// Without an advertiser, info reports "advertiser_id is required". list, unbind and even a dry-run
// authorize fail with the shared kAdvertiserGuard message. Empty auth codes and item ids are
// refused with their own messages.
TEST(QzVideo, AdvertiserChecks) {
  // An empty value, not an absent variable, is enough to count as no advertiser.
  const std::map<std::string, std::string> noAdvertiser = {{"QUAZEL_ADVERTISER_ID", ""}};
  runCommandCases({
      {.args = {"qz-video", "info", "--auth-code=x"},
       .status = 1,
       .err = "Error: advertiser_id is required\n",
       .env = noAdvertiser},
      {.args = {"qz-video", "list"}, .status = 1, .err = kAdvertiserGuard, .env = noAdvertiser},
      {.args = {"qz-video", "unbind", "--item-id=1"}, .status = 1, .err = kAdvertiserGuard, .env = noAdvertiser},
      {.args = {"qz-video", "authorize", "--auth-code=x", "--dry-run"},
       .status = 1,
       .err = kAdvertiserGuard,
       .env = noAdvertiser},
      {.args = {"qz-video", "info", "--auth-code="}, .status = 1, .err = "Error: auth_code is required\n"},
      {.args = {"qz-video", "authorize", "--auth-code="}, .status = 1, .err = "Error: auth_code is required\n"},
      {.args = {"qz-video", "unbind", "--item-id="}, .status = 1, .err = "Error: item_id is required\n"},
  });
}

TEST(QzVideoAuthorize, DryRunAndSend) {
  auto sent = [](const std::string& body) {
    return Sent{.method = "POST", .path = "/qz_video/authorize/", .body = body};
  };
  runCommandCases({
      {.args = {"qz-video", "authorize", "--auth-code", "#a+b/c&d=", "--dry-run"},
       .out = "{\n  \"advertiser_id\": \"" + kAid + "\",\n  \"auth_code\": \"#a+b/c\\u0026d=\"\n}\n",
       .err = kBodyBanner},
      {.args = {"qz-video", "authorize", "--auth-code=#a+b=", "--original-post-auth-code=#o=", "--human"},
       .sent = sent(R"({"advertiser_id":")" + kAid + R"(","auth_code":"#a+b=","original_post_auth_code":"#o="})"),
       .out = "OK\n",
       .err = "authorization applied\n"},
      // A write answered without data has nothing to decode.
      {.args = {"qz-video", "authorize", "--auth-code=x"},
       .sent = sent(R"({"advertiser_id":")" + kAid + R"(","auth_code":"x"})"),
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
  });
}

// Item types are sent as a JSON array, then URL-encoded, and the keyword's space becomes +. A zero
// page, a negative page size and an empty keyword are all left out, so the third case sends only
// advertiser_id.
TEST(QzVideoList, QueryFromFlags) {
  auto get = [](const std::string& query) {
    return Sent{.method = "GET", .path = "/qz_video/list/", .raw_query = query};
  };
  const std::string out = "{\n  \"list\": []\n}\n";
  // The shared prefix is qz-video list, so the empty argument list {} is the bare command.
  runCommandCases(
      {
          {{}, get("advertiser_id=" + kAid), 0, out},
          {{"--item-types", "VIDEO,CAROUSEL", "--keyword=a b", "--page=2", "--page-size=50"},
           get("advertiser_id=" + kAid +
               "&item_types=%5B%22VIDEO%22%2C%22CAROUSEL%22%5D&keyword=a+b&page=2&page_size=50"),
           0,
           out},
          {{"--page=0", "--page-size=-1", "--keyword="}, get("advertiser_id=" + kAid), 0, out},
      },
      {.prefix = {"qz-video", "list"}, .reply = Reply::ok(R"({"list":[]})")});
}

// Each item prints as one row of id, padded type, padded auth status, identity= and text. A text
// longer than the limit is cut: 61 characters print as 59 plus "…". The page line goes to standard
// error. An empty list prints only a hint on standard error.
TEST(QzVideoList, HumanLayout) {
  // One character over the length that prints whole, so the cut is exercised.
  const std::string text61(61, 't');
  runCommandCases(
      {
          {.args = {"qz-video", "list"},
           .out = "1  VIDEO     AUTHORIZED          identity=I1  " + std::string(59, 't') + "…\n" +
                  "2  CAROUSEL_X                      identity=  short\n",
           .err = "page 1/1 (total=2, page_size=20)\n",
           .reply = Reply::ok(R"({"list":[
      {"item_info":{"item_id":"1","item_type":"VIDEO","text":")" +
                              text61 + R"("},
       "auth_info":{"ad_auth_status":"AUTHORIZED"},"user_info":{"identity_id":"I1"}},
      {"item_info":{"item_id":"2","item_type":"CAROUSEL_X","text":"short"},"auth_info":{}}],
      "page_info":{"page":1,"page_size":20,"total_number":2,"total_page":1}})")},
          {.args = {"qz-video", "list"},
           .err = "no authorized Flarix Ads posts (run `qzcli qz-video authorize` to add one)\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// unbind posts the advertiser and the item id. Human mode prints OK and "unbound item_id=73" on
// standard error, and JSON mode prints the empty data object.
TEST(QzVideoUnbind, SendsBodyAndConfirms) {
  const Sent sent{
      .method = "POST", .path = "/qz_video/unbind/", .body = R"({"advertiser_id":")" + kAid + R"(","item_id":"73"})"};
  runCommandCases({
      {{"qz-video", "unbind", "--item-id=73", "--human"}, sent, 0, "OK\n", "unbound item_id=73\n"},
      {{"qz-video", "unbind", "--item-id=73"}, sent, 0, "{}\n"},
  });
}

}  // namespace QZ_TU
