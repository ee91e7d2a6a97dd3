// Catalog videos: the CSV task with its own list --advertiser-id, the log, listing, deletion
// and video packages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(CatalogVideoFile, OverridesAndOwnAdvertiserList) {
  runBodyCases({"catalog", "video", "file"}, "/catalog/video/file/", {
      {{}, "missing required fields: [bc_id catalog_id file_url]", ""},
      {{"--dry-run"}, "missing required fields: [bc_id catalog_id file_url]", ""},
      {{"--bc-id=", R"(--body={"bc_id":"X","catalog_id":"C","file_url":"u","advertiser_ids":["A0"]})"}, "",
       R"({"advertiser_ids":["A0"],"bc_id":"X","catalog_id":"C","file_url":"u"})"},
      {{"--bc-id=B", "--advertiser-id=A1", "--advertiser-id=A2",
        R"(--body={"bc_id":"X","catalog_id":"C","file_url":"u","advertiser_ids":["A0"]})"},
       "", R"({"advertiser_ids":["A1","A2"],"bc_id":"B","catalog_id":"C","file_url":"u"})"},
  }, {R"({"feed_log_id":"V1"})", "{\n  \"feed_log_id\": \"V1\"\n}\n"});
}

TEST(CatalogVideoFile, ListAdvertiserLeavesTheSettingsAlone) {
  // No advertiser anywhere: the command does not need one, and its own list flag is no
  // advertiser setting (the missing-token guidance names none).
  ApiEnv env;
  env.server().on("/catalog/video/file/", Reply::ok(R"({"feed_log_id":"V1"})"));
  const std::vector<std::string> args = {"catalog", "video", "file", "--bc-id=B", "--catalog-id=C", "--file-url=u",
                                         "--advertiser-id=A1,A2"};
  auto r = env.run(args, "", {{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--account-id=<advertiser_id>\n"), std::string::npos) << r.err;

  auto withHuman = args;
  withHuman.push_back("--human");
  r = env.run(withHuman, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "feed_log_id=V1\n");
  EXPECT_EQ(r.err, "video file task started; poll with /catalog/video/log/\n");

  auto dry = args;
  dry.push_back("--dry-run");
  r = env.run(dry);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_ids\": [\n    \"A1\",\n    \"A2\"\n  ],\n  \"bc_id\": \"B\",\n"
                   "  \"catalog_id\": \"C\",\n  \"file_url\": \"u\"\n}\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

TEST(CatalogVideoLog, StatusAndDownloadLines) {
  struct Case {
    std::string data, out, err;
  };
  const std::vector<Case> cases = {
      {R"({"feed_log_data":{"download_path":{"error":"https://x/e"}}})", "", "download[error]=https://x/e\n"},
      {R"({"video_feed_log":{"process_status":"SUCCESS","add_count":2,"warn_count":1,"start_time":"s","end_time":"e"},
          "feed_log_data":{"download_path":{"warn":"w"}}})",
       "status=SUCCESS  add=2  update=0  delete=0  error=0  warn=1  start=s  end=e\n", "download[warn]=w\n"},
      {R"({"video_feed_log":{"process_status":"P","feed_log_data":{"download_path":{"in":"1"}}},
          "feed_log_data":{"download_path":{"out":"2"}}})",
       "status=P  add=0  update=0  delete=0  error=0  warn=0  start=  end=\n", "download[in]=1\n"},
      {R"({})", "", ""},
  };
  const Sent log{.method = "GET", .path = "/catalog/video/log/", .raw_query = "bc_id=B&catalog_id=C&feed_log_id=L"};
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = {}, .sent = log, .out = c.out, .err = c.err, .reply = Reply::ok(c.data)});
  }
  runCommandCases(all, {.prefix = {"catalog", "video", "log", "--bc-id=B", "--catalog-id=C", "--feed-log-id=L", "--human"},
                        .reply_path = "/catalog/video/log/"});
}

TEST(CatalogVideoGet, QueryAndHumanLayout) {
  ApiEnv env;
  env.server().on("/catalog/video/get/", Reply::ok(R"({"videos":[{"catalog_video_id":"v1","status":"OK",
      "active_status":"ACTIVE","video_name":"A very long video name that is never cut at all","video_link":"l"}],
      "page_info":{"page":2,"page_size":10,"total_number":11,"total_page":2}})"));
  auto r = env.run(with({"catalog", "video", "get"}, {"--bc-id=B", "--catalog-id=C", "--catalog-video-id=v1,v2", "--page=2",
                                                "--page-size=0", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "v1  status=OK  active=ACTIVE  name=A very long video name that is never cut at all  link=l\n");
  EXPECT_EQ(r.err, "page 2/2 (total=11, page_size=10)\n");
  auto req = env.server().only();
  EXPECT_EQ(req.q("catalog_video_ids"), R"(["v1","v2"])");
  EXPECT_EQ(req.q("page"), "2");
  EXPECT_FALSE(req.hasQuery("page_size"));
}

TEST(CatalogVideoDelete, ChecksBeforeDryRunAndSendsEveryID) {
  ApiEnv env;
  auto r = env.run(with({"catalog", "video", "delete"}, {"--bc-id=B", "--catalog-id=C", "--catalog-video-id=", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: catalog_video_ids is required\n");
  r = env.run(with({"catalog", "video", "delete"}, {"--bc-id=B", "--catalog-id=C", "--catalog-video-id=v1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"catalog_video_ids\": [\n    \"v1\"\n  ]\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  struct Case {
    std::string data;
    int status;
  };
  for (const Case& c : {Case{"{}", 0}, Case{"null", 0}, Case{"[]", 1}}) {
    ApiEnv e;
    e.server().on("/catalog/video/delete/", Reply::ok(c.data));
    r = e.run(with({"catalog", "video", "delete"}, {"--bc-id=B", "--catalog-id=C", "--catalog-video-id=v1,v2", "--human"}));
    EXPECT_EQ(r.status, c.status) << c.data;
    EXPECT_EQ(e.server().only().body, R"({"bc_id":"B","catalog_id":"C","catalog_video_ids":["v1","v2"]})");
    EXPECT_EQ(r.out, "");
    if (c.status == 0) EXPECT_EQ(r.err, "deleted catalog video(s): [v1 v2]\n");
    else EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal array", 0), 0u) << r.err;
  }
}

TEST(CatalogVideoPackageGet, QueryAndHumanLayout) {
  ApiEnv env;
  env.server().on("/catalog/video_package/get/", Reply::ok(R"({"list":[
      {"shopping_ads_video_package_id":"p1","video_package_type":"T","status":"S","video_package_name":"n",
       "audit":{"audit_status":"APPROVED"}},{"shopping_ads_video_package_id":"p2"}]})"));
  auto r = env.run(with({"catalog", "video-package-get"}, {"--bc-id=B", "--catalog-id=C", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "p1  type=T  status=S  audit=APPROVED  name=n\np2  type=  status=  audit=  name=\n");
  EXPECT_EQ(env.server().only().raw_query, "bc_id=B&catalog_id=C");
  r = env.run(with({"catalog", "video-package-get"}, {"--bc-id=B", "--catalog-id=C", "--shopping-ads-video-package-id=p1"}));
  EXPECT_EQ(env.server().requests().back().raw_query, "bc_id=B&catalog_id=C&shopping_ads_video_package_id=p1");
}

}  // namespace QZ_TU
