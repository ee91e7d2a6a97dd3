// Catalog videos: the CSV task with its own list --advertiser-id, the log, listing, deletion
// and video packages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The two refusals give the same three-field message with and without --dry-run, so the
// required-field check runs before any dry-run printing. In the third case an empty --bc-id=
// leaves the body's bc_id "X" in place. In the fourth, a non-empty --bc-id=B replaces it, and the
// two --advertiser-id flags replace the body's ["A0"] with ["A1","A2"] rather than adding to it.
// Expected bodies list keys alphabetically, whatever order --body used.
TEST(CatalogVideoFile, OverridesAndOwnAdvertiserList) {
  // The ok reply below, pretty-printed with two-space indents; each sending case expects exactly
  // this output.
  const std::string printed = "{\n  \"feed_log_id\": \"V1\"\n}\n";
  // Each case's args follow the catalog video file prefix, and every request gets the same
  // feed_log_id reply at /catalog/video/file/.
  runCommandCases(
      {
          refused({}, "missing required fields: [bc_id catalog_id file_url]"),
          refused({"--dry-run"}, "missing required fields: [bc_id catalog_id file_url]"),
          {.args = {"--bc-id=", R"(--body={"bc_id":"X","catalog_id":"C","file_url":"u","advertiser_ids":["A0"]})"},
           .sent = Sent{.method = "POST",
                        .path = "/catalog/video/file/",
                        .body = R"({"advertiser_ids":["A0"],"bc_id":"X","catalog_id":"C","file_url":"u"})"},
           .out = printed},
          {.args = {"--bc-id=B", "--advertiser-id=A1", "--advertiser-id=A2",
                    R"(--body={"bc_id":"X","catalog_id":"C","file_url":"u","advertiser_ids":["A0"]})"},
           .sent = Sent{.method = "POST",
                        .path = "/catalog/video/file/",
                        .body = R"({"advertiser_ids":["A1","A2"],"bc_id":"B","catalog_id":"C","file_url":"u"})"},
           .out = printed},
      },
      {.prefix = {"catalog", "video", "file"},
       .reply = Reply::ok(R"({"feed_log_id":"V1"})"),
       .reply_path = "/catalog/video/file/"});
}

// No advertiser anywhere: the command does not need one, and its own list flag is no
// advertiser setting (the missing-token guidance names none).
TEST(CatalogVideoFile, ListAdvertiserLeavesTheSettingsAlone) {
  // Every flag is in the prefix, so the cases differ only in mode and environment. The second case
  // clears only the advertiser variable yet still expects the POST, and A1,A2 becomes a two-item
  // advertiser_ids array. Human mode prints feed_log_id=V1 and points to the log endpoint on the
  // error stream. The dry run prints the same body, keys sorted, with kBodyBanner.
  runCommandCases(
      {
          {.args = {},
           .status = 1,
           .err = tokenMissing("<advertiser_id>"),
           .env = {{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--human"},
           .sent = jsonPost("/catalog/video/file/", R"({"advertiser_ids":["A1","A2"],"bc_id":"B","catalog_id":"C","file_url":"u"})"),
           .out = "feed_log_id=V1\n",
           .err = "video file task started; poll with /catalog/video/log/\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--dry-run"},
           .out = "{\n  \"advertiser_ids\": [\n    \"A1\",\n    \"A2\"\n  ],\n  \"bc_id\": \"B\",\n"
                  "  \"catalog_id\": \"C\",\n  \"file_url\": \"u\"\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"catalog", "video", "file", "--bc-id=B", "--catalog-id=C", "--file-url=u", "--advertiser-id=A1,A2"},
       .reply = Reply::ok(R"({"feed_log_id":"V1"})")});
}

// A status line appears only when the reply has video_feed_log: the first case has just
// feed_log_data, so it expects no output, only a download line on the error stream. Missing counts
// print as 0 and missing times as empty. Each download_path entry becomes a download[key]=value
// line. When video_feed_log carries its own feed_log_data, that nested map is used and the
// top-level "out" entry is ignored. An empty object prints nothing.
TEST(CatalogVideoLog, StatusAndDownloadLines) {
  // Every case expects this same GET, built from the three id flags in the prefix.
  const Sent log = getQuery("/catalog/video/log/", "bc_id=B&catalog_id=C&feed_log_id=L");
  runCommandCases(
      {
          {.args = {},
           .sent = log,
           .err = "download[error]=https://x/e\n",
           .reply = Reply::ok(R"({"feed_log_data":{"download_path":{"error":"https://x/e"}}})")},
          {.args = {},
           .sent = log,
           .out = "status=SUCCESS  add=2  update=0  delete=0  error=0  warn=1  start=s  end=e\n",
           .err = "download[warn]=w\n",
           .reply = Reply::ok(R"({"video_feed_log":{"process_status":"SUCCESS","add_count":2,"warn_count":1,"start_time":"s","end_time":"e"},
          "feed_log_data":{"download_path":{"warn":"w"}}})")},
          {.args = {},
           .sent = log,
           .out = "status=P  add=0  update=0  delete=0  error=0  warn=0  start=  end=\n",
           .err = "download[in]=1\n",
           .reply = Reply::ok(R"({"video_feed_log":{"process_status":"P","feed_log_data":{"download_path":{"in":"1"}}},
          "feed_log_data":{"download_path":{"out":"2"}}})")},
          {.args = {}, .sent = log, .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"catalog", "video", "log", "--bc-id=B", "--catalog-id=C", "--feed-log-id=L", "--human"},
       .reply_path = "/catalog/video/log/"});
}

// The comma list v1,v2 is sent as one JSON array string under catalog_video_ids. --page-size=0
// leaves page_size out of the query while page=2 stays. The human line keeps the whole video name,
// and the page line on the error stream comes from the reply's page_info (page_size=10), not from
// the flags.
TEST(CatalogVideoGet, QueryAndHumanLayout) {
  runCommandCases({
      {.args = {"catalog", "video", "get", "--bc-id=B", "--catalog-id=C", "--catalog-video-id=v1,v2", "--page=2",
                "--page-size=0", "--human"},
       .sent = Sent{.method = "GET",
                    .path = "/catalog/video/get/",
                    .query = std::map<std::string, std::string>{
                        {"bc_id", "B"}, {"catalog_id", "C"}, {"catalog_video_ids", R"(["v1","v2"])"}, {"page", "2"}}},
       .out = "v1  status=OK  active=ACTIVE  name=A very long video name that is never cut at all  link=l\n",
       .err = "page 2/2 (total=11, page_size=10)\n",
       .reply = Reply::ok(R"({"videos":[{"catalog_video_id":"v1","status":"OK",
      "active_status":"ACTIVE","video_name":"A very long video name that is never cut at all","video_link":"l"}],
      "page_info":{"page":2,"page_size":10,"total_number":11,"total_page":2}})")},
  });
}

// The checks come before the dry run; every id is sent; the answer is an object or null.
TEST(CatalogVideoDelete, ChecksBeforeDryRunAndSendsEveryID) {
  // Shared by the three sending cases; v1,v2 splits into two ids.
  const std::vector<std::string> human = {"--catalog-video-id=v1,v2", "--human"};
  const Sent sent = jsonPost("/catalog/video/delete/", R"({"bc_id":"B","catalog_id":"C","catalog_video_ids":["v1","v2"]})");
  // An empty --catalog-video-id= is refused even with --dry-run, while a single id dry-runs
  // without a request. Replies {} and null both count as success and list the ids from the flags.
  // A top-level array fails decoding with status 1 after the request has gone out.
  runCommandCases(
      {
          {.args = {"--catalog-video-id=", "--dry-run"}, .status = 1, .err = "Error: catalog_video_ids is required\n"},
          {.args = {"--catalog-video-id=v1", "--dry-run"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"catalog_video_ids\": [\n    \"v1\"\n  ]\n}\n",
           .err = kBodyBanner},
          {.args = human, .sent = sent, .err = "deleted catalog video(s): [v1 v2]\n", .reply = Reply::ok("{}")},
          {.args = human, .sent = sent, .err = "deleted catalog video(s): [v1 v2]\n", .reply = Reply::ok("null")},
          {.args = human,
           .sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go value of type VideoDeleteResponse\n",
           .reply = Reply::ok("[]")},
      },
      {.prefix = {"catalog", "video", "delete", "--bc-id=B", "--catalog-id=C"}});
}

TEST(CatalogVideoPackageGet, QueryAndHumanLayout) {
  auto get = [](const std::string& rawQuery) {
    return Sent{.method = "GET", .path = "/catalog/video_package/get/", .raw_query = rawQuery};
  };
  // The optional --shopping-ads-video-package-id adds its key to the query only when given. Human
  // mode prints one line per package, taking audit from the nested audit.audit_status and leaving
  // every missing field empty, as for p2. JSON mode re-prints the reply in its own key order, not
  // sorted.
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = get("bc_id=B&catalog_id=C"),
           .out = "p1  type=T  status=S  audit=APPROVED  name=n\np2  type=  status=  audit=  name=\n"},
          {.args = {"--shopping-ads-video-package-id=p1"},
           .sent = get("bc_id=B&catalog_id=C&shopping_ads_video_package_id=p1"),
           .out = "{\n  \"list\": [\n    {\n      \"shopping_ads_video_package_id\": \"p1\",\n"
                  "      \"video_package_type\": \"T\",\n      \"status\": \"S\",\n"
                  "      \"video_package_name\": \"n\",\n      \"audit\": {\n"
                  "        \"audit_status\": \"APPROVED\"\n      }\n    },\n    {\n"
                  "      \"shopping_ads_video_package_id\": \"p2\"\n    }\n  ]\n}\n"},
      },
      {.prefix = {"catalog", "video-package-get", "--bc-id=B", "--catalog-id=C"},
       .reply = Reply::ok(R"({"list":[
      {"shopping_ads_video_package_id":"p1","video_package_type":"T","status":"S","video_package_name":"n",
       "audit":{"audit_status":"APPROVED"}},{"shopping_ads_video_package_id":"p2"}]})")});
}

}  // namespace QZ_TU
