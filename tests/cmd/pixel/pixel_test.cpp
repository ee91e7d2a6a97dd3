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

const std::vector<std::string> kCreate = {"pixel", "create"};
const std::vector<std::string> kList = {"pixel", "list"};

TEST(PixelCreate, RequestAndBothModes) {
  ApiEnv env;
  env.server().on("/pixel/create/", Reply::ok(R"({"pixel_id":"777","pixel_code":"C7","pixel_name":"Shop",
      "pixel_category":"ONLINE_STORE","advanced_matching_fields":{"email":true},"pixel_script":"<script/>"})"));
  auto r = env.run(with(kCreate, {"--pixel-name=Shop", "--pixel-category=ONLINE_STORE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"pixel_id\": \"777\",", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"pixel_script\": \"<script/>\""), std::string::npos) << r.out;
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/pixel/create/");
  EXPECT_EQ(req.body, R"({"advertiser_id":")" + kAdv + R"(","pixel_name":"Shop","pixel_category":"ONLINE_STORE"})");

  r = env.run(with(kCreate, {"--pixel-name=Shop", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "pixel created: 777\n");
  EXPECT_EQ(r.out, "777  Shop  code=C7  category=ONLINE_STORE\n");
  EXPECT_EQ(env.server().requests().back().body, R"({"advertiser_id":")" + kAdv + R"(","pixel_name":"Shop"})");
}

TEST(PixelCreate, DryRunBeforeTheChecks) {
  ApiEnv env;
  auto r = env.run(with(kCreate, {"--pixel-name=", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"pixel_name\": \"\"\n}\n");
  r = env.run(with(kCreate, {"--pixel-name=A&B", "--pixel-category=X", "--dry-run"}));
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv +
                       "\",\n  \"pixel_name\": \"A\\u0026B\",\n  \"pixel_category\": \"X\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  runRefusals({}, {
      {with(kCreate, {"--pixel-name="}), "pixel_name is required"},
      {kCreate, "required flag(s) \"pixel-name\" not set"},
  });
}

TEST(PixelCreate, PlatformErrorAndMissingData) {
  ApiEnv env;
  env.server().on("/pixel/create/", Reply::apiError(40002, "name already used"));
  auto r = env.run(with(kCreate, {"--pixel-name=Shop"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"name already used\" request_id=rid-1\n");
  env.server().on("/pixel/create/", okWithoutData());
  r = env.run(with(kCreate, {"--pixel-name=Shop"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
}

TEST(PixelList, Query) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::string adv = "advertiser_id=" + kAdv;
  const std::vector<Case> cases = {
      {{}, adv},
      {{"--page=0", "--page-size=0"}, adv},
      {{"--page=-1", "--page-size=-5"}, adv},
      {{"--code=C1", "--pixel-id=P1", "--name=shop", "--order-by=LATEST_CREATE", "--page=2", "--page-size=20"},
       adv + "&code=C1&name=shop&order_by=LATEST_CREATE&page=2&page_size=20&pixel_id=P1"},
      {{"--available-for-catalog-only"}, adv + "&filtering=%7B%22available_for_catalog_only%22%3Atrue%7D"},
      {{"--available-for-catalog-only=false"}, adv + "&filtering=%7B%22available_for_catalog_only%22%3Afalse%7D"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/pixel/list/", Reply::ok(R"({"pixels":[]})"));
    auto r = env.run(with(kList, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/pixel/list/");
    EXPECT_EQ(req.raw_query, c.query) << testing::PrintToString(c.args);
  }
}

TEST(PixelList, BothModes) {
  const std::string name30(30, 'n');
  const std::string name31 = "abcdefghijklmnopqrstuvwxyz01234";
  ApiEnv env;
  env.server().on("/pixel/list/", Reply::ok(R"({"pixels":[
      {"pixel_id":"1","pixel_code":"C1","pixel_name":")" + name30 + R"(","pixel_category":"ONLINE_STORE",
       "events":[{"event_id":"e1","rules":[{"operator":"EQ"}]},{"event_id":"e2"}],"asset_ownership":{"updated_at":1700000000}},
      {"pixel_id":"2","pixel_code":"C2","pixel_name":")" + name31 + R"(","x":1}],
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(kList);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"x\": 1"), std::string::npos) << r.out;

  r = env.run(with(kList, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1  " + name30 + "  code=C1  category=ONLINE_STORE  events=2\n" +
                       "2  abcdefghijklmnopqrstuvwxyz012…  code=C2  category=  events=0\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=10)\n");

  env.server().on("/pixel/list/", Reply::ok(R"({"pixels":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})"));
  r = env.run(with(kList, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no pixels under this advertiser\n");

  env.server().on("/pixel/list/", Reply::ok(R"({"pixels":[{"events":{}}]})"));
  r = env.run(kList);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal object into Go struct field ", 0), 0u) << r.err;
  EXPECT_TRUE(r.err.ends_with(".pixels.events of type []PixelEvent\n")) << r.err;
}

TEST(PixelList, HumanNameCutKeepsCharactersWhole) {
  std::string name, cut;
  for (int i = 0; i < 40; ++i) name += "\xC3\xA9";  // 80 bytes of é
  for (int i = 0; i < 14; ++i) cut += "\xC3\xA9";   // the cut at 29 bytes steps back to 28
  ApiEnv env;
  env.server().on("/pixel/list/", Reply::ok(R"({"pixels":[{"pixel_id":"1","pixel_code":"C1","pixel_name":")" + name +
                                            R"(","pixel_category":"ONLINE_STORE"}]})"));
  auto r = env.run(with(kList, {"--human"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1  " + cut + "…" + std::string(15, ' ') + "  code=C1  category=ONLINE_STORE  events=0\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().only().raw_query, "advertiser_id=" + kAdv);
}

}  // namespace QZ_TU
