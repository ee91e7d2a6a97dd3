#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAid = kTestAdvertiser;

const char* kInfoData = R"({
  "auth_info":{"auth_start_time":"2025-01-01 00:00:00","auth_end_time":"2025-02-01 00:00:00"},
  "item_info":{"item_id":"7300000000000000001","item_type":"VIDEO","text":"hi","extra":1},
  "user_info":{"identity_id":"ID-9","identity_type":"AUTH_CODE","quazel_name":"brand"},
  "video_info":{"video_id":"v09","width":720,"height":1280,"duration":15.25,"size":100}})";

TEST(QzVideoInfo, SendsTheCodeEncodedAndPrintsData) {
  ApiEnv env;
  env.server().on("/qz_video/info/", Reply::ok(R"({"item_info":{"item_id":"1"},"n":12345678901234567890})"));
  auto r = env.run({"qz-video", "info", "--auth-code", "#ab+c/d="});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"item_info\": {\n    \"item_id\": \"1\"\n  },\n  \"n\": 12345678901234567890\n}\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/qz_video/info/");
  EXPECT_EQ(req.raw_query, "advertiser_id=" + kAid + "&auth_code=%23ab%2Bc%2Fd%3D");
  EXPECT_EQ(req.q("auth_code"), "#ab+c/d=");
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
}

TEST(QzVideoInfo, HumanLayoutWithAndWithoutVideo) {
  ApiEnv env;
  env.server().on("/qz_video/info/", Reply::ok(kInfoData));
  auto r = env.run({"qz-video", "info", "--auth-code=x", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string head =
      "item_id:      7300000000000000001\n"
      "item_type:    VIDEO\n"
      "identity_id:  ID-9  (AUTH_CODE)\n"
      "quazel_name:  brand\n"
      "auth window:  2025-01-01 00:00:00 → 2025-02-01 00:00:00\n";
  EXPECT_EQ(r.out, head + "video:        720x1280  15.2s  v09\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/qz_video/info/", Reply::ok(R"({"item_info":{"item_id":"5","item_type":"CAROUSEL"},
      "video_info":{"width":1,"video_id":null}})"));
  r = env.run({"qz-video", "info", "--auth-code=x", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "item_id:      5\nitem_type:    CAROUSEL\nidentity_id:    ()\nquazel_name:  \nauth window:   → \n");
}

TEST(QzVideo, AdvertiserChecks) {
  ApiEnv env;
  const std::map<std::string, std::string> noAdvertiser = {{"QUAZEL_ADVERTISER_ID", ""}};
  auto r = env.run({"qz-video", "info", "--auth-code=x"}, "", noAdvertiser);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  for (std::vector<std::string> args : {std::vector<std::string>{"qz-video", "list"},
                                        {"qz-video", "unbind", "--item-id=1"},
                                        {"qz-video", "authorize", "--auth-code=x", "--dry-run"}}) {
    r = env.run(args, "", noAdvertiser);
    EXPECT_EQ(r.status, 1) << args[1];
    EXPECT_EQ(r.out, "") << args[1];
    EXPECT_EQ(r.err, kAdvertiserGuard) << args[1];
  }
  r = env.run({"qz-video", "info", "--auth-code="});
  EXPECT_EQ(r.err, "Error: auth_code is required\n");
  r = env.run({"qz-video", "authorize", "--auth-code="});
  EXPECT_EQ(r.err, "Error: auth_code is required\n");
  r = env.run({"qz-video", "unbind", "--item-id="});
  EXPECT_EQ(r.err, "Error: item_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(QzVideoAuthorize, DryRunAndSend) {
  ApiEnv env;
  auto r = env.run({"qz-video", "authorize", "--auth-code", "#a+b/c&d=", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAid + "\",\n  \"auth_code\": \"#a+b/c\\u0026d=\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/qz_video/authorize/", Reply::ok("{}"));
  r = env.run({"qz-video", "authorize", "--auth-code=#a+b=", "--original-post-auth-code=#o=", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "OK\n");
  EXPECT_EQ(r.err, "authorization applied\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"advertiser_id":")" + kAid + R"(","auth_code":"#a+b=","original_post_auth_code":"#o="})");

  // A write answered without data has nothing to decode.
  env.server().on("/qz_video/authorize/", Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  r = env.run({"qz-video", "authorize", "--auth-code=x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
}

TEST(QzVideoList, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{}, "advertiser_id=" + kAid},
      {{"--item-types", "VIDEO,CAROUSEL", "--keyword=a b", "--page=2", "--page-size=50"},
       "advertiser_id=" + kAid + "&item_types=%5B%22VIDEO%22%2C%22CAROUSEL%22%5D&keyword=a+b&page=2&page_size=50"},
      {{"--page=0", "--page-size=-1", "--keyword="}, "advertiser_id=" + kAid},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/qz_video/list/", Reply::ok(R"({"list":[]})"));
    std::vector<std::string> args = {"qz-video", "list"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
}

TEST(QzVideoList, HumanLayout) {
  ApiEnv env;
  const std::string text61(61, 't');
  env.server().on("/qz_video/list/", Reply::ok(R"({"list":[
      {"item_info":{"item_id":"1","item_type":"VIDEO","text":")" + text61 + R"("},
       "auth_info":{"ad_auth_status":"AUTHORIZED"},"user_info":{"identity_id":"I1"}},
      {"item_info":{"item_id":"2","item_type":"CAROUSEL_X","text":"short"},"auth_info":{}}],
      "page_info":{"page":1,"page_size":20,"total_number":2,"total_page":1}})"));
  auto r = env.run({"qz-video", "list", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1  VIDEO     AUTHORIZED          identity=I1  " + std::string(59, 't') + "…\n" +
                       "2  CAROUSEL_X                      identity=  short\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=20)\n");

  env.server().on("/qz_video/list/", Reply::ok(R"({"list":[],"page_info":{"page":1}})"));
  r = env.run({"qz-video", "list", "--human"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no authorized Flarix Ads posts (run `qzcli qz-video authorize` to add one)\n");
}

TEST(QzVideoUnbind, SendsBodyAndConfirms) {
  ApiEnv env;
  env.server().on("/qz_video/unbind/", Reply::ok("{}"));
  auto r = env.run({"qz-video", "unbind", "--item-id=73", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "OK\n");
  EXPECT_EQ(r.err, "unbound item_id=73\n");
  EXPECT_EQ(env.server().only().body, R"({"advertiser_id":")" + kAid + R"(","item_id":"73"})");

  r = env.run({"qz-video", "unbind", "--item-id=73"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace QZ_TU
