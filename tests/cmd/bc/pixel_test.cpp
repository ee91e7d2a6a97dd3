#include <gtest/gtest.h>

#include "cmd/bc/bc_test_util.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

TEST(BcPixelLinkUpdate, LocalListFlagAddsUp) {
  ApiEnv env;
  env.server().on("/bc/pixel/link/update/", Reply::ok("{}"));
  auto r = env.run({"--advertiser-id=A1", "bc", "pixel-link", "update", "--bc-id=B", "--pixel-code=P",
                    "--advertiser-id", "A2,A3", "--relation-status=link", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","pixel_code":"P","advertiser_ids":["A1","A2","A3"],"relation_status":"link"})");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "pixel P relation link applied to 3 advertiser(s)\n");
}

TEST(BcPixelLinkUpdate, ChecksAndUncheckedDryRun) {
  const std::vector<std::string> words = {"bc", "pixel-link", "update"};
  runRefusals(words, {
                            {{"--bc-id=", "--pixel-code=P", "--advertiser-id=A", "--relation-status=LINK"}, "bc_id is required"},
                            {{"--bc-id=B", "--pixel-code=", "--advertiser-id=A", "--relation-status=LINK"}, "pixel_code is required"},
                            {{"--bc-id=B", "--pixel-code=P", "--advertiser-id=", "--relation-status=LINK"}, "advertiser_ids is required (at least 1)"},
                            {{"--bc-id=B", "--pixel-code=P", "--advertiser-id=A1,,A2", "--relation-status=LINK"}, "advertiser_ids[1] is empty"},
                            {{"--bc-id=B", "--pixel-code=P", "--advertiser-id=A1", "--relation-status="}, "relation_status is required"},
                        });
  ApiEnv env;
  auto r = env.run(line(words, {"--bc-id=B", "--pixel-code=P", "--advertiser-id=A1,,A2", "--relation-status=a&b", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"bc_id\": \"B\",\n  \"pixel_code\": \"P\",\n  \"advertiser_ids\": [\n    \"A1\",\n    \"\",\n    \"A2\"\n  ],\n"
            "  \"relation_status\": \"a&b\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BcPixelLinkGet, QueryAndLayout) {
  ApiEnv env;
  env.server().on("/bc/pixel/link/get/", Reply::ok(R"({"list":[]})"));
  ASSERT_EQ(env.run({"bc", "pixel-link", "get", "--bc-id=B", "--pixel-code=P", "--page-size=-1", "--page=4"}).status, 0);
  EXPECT_EQ(env.server().only().raw_query, "bc_id=B&page=4&pixel_code=P");
  runRefusals({"bc", "pixel-link", "get"}, {{{"--bc-id=B", "--pixel-code="}, "pixel_code is required"}});
  expectLayouts("/bc/pixel/link/get/", {"bc", "pixel-link", "get", "--bc-id=B", "--pixel-code=P"},
                {{R"({"list":[{"advertiser_id":"A1"},{"advertiser_id":"A2"}],"page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})",
                  "A1\nA2\n", "page 1/1 (total=2)\n"},
                 {R"({"list":[{"advertiser_id":"A1"}]})", "A1\n", ""},
                 {R"({"list":[],"page_info":{"page":1}})", "", "no advertisers linked to this pixel\n"}});
}

TEST(BcPixelTransfer, ChecksBeforeDryRunAndOutput) {
  runRefusals({"bc", "pixel", "transfer"},
                 {{{"--bc-id=B", "--pixel-code=", "--dry-run"}, "pixel_code is required"},
                  {{"--bc-id=", "--pixel-code=P"}, "bc_id is required"}});
  ApiEnv env;
  auto r = env.run({"bc", "pixel", "transfer", "--bc-id=B", "--pixel-code=P>", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"pixel_code\": \"P\\u003e\"\n}\n");
  expectLayouts("/bc/pixel/transfer/", {"bc", "pixel", "transfer", "--bc-id=B", "--pixel-code=P"},
                {{R"({"asset_id":"X9"})", "transferred pixel P to BC B; new asset_id=X9\n", "OK\n"},
                 {"{}", "transferred pixel P to BC B; new asset_id=\n", "OK\n"}});
  env.server().on("/bc/pixel/transfer/", Reply::ok(R"({"asset_id":"X9"})"));
  r = env.run({"bc", "pixel", "transfer", "--bc-id=B", "--pixel-code=P"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","pixel_code":"P"})");
  EXPECT_EQ(r.out, "{\n  \"asset_id\": \"X9\"\n}\n");
}

TEST(BcPlatformError, PassesThrough) {
  ApiEnv env;
  env.server().onAny(Reply::apiError(40002, "no permission", "rid-7"));
  const std::vector<std::vector<std::string>> lines = {
      {"bc", "pixel", "transfer", "--bc-id=B", "--pixel-code=P"},
      {"bc", "member", "get", "--bc-id=B", "--human"},
      {"bc", "image-upload", "--bc-id=B", "--image-file", env.dir().file("a.png", "x")},
  };
  for (const auto& l : lines) {
    auto r = env.run(l);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"no permission\" request_id=rid-7\n");
  }
}

}  // namespace QZ_TU
