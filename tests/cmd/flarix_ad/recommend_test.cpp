#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(FlarixAdRecommend, QueryWithoutAdvertiser) {
  std::string many = "v0";
  std::string manyJSON = R"(["v0")";
  for (int i = 1; i < 150; ++i) {
    many += ",v" + std::to_string(i);
    manyJSON += R"(,"v)" + std::to_string(i) + "\"";
  }
  manyJSON += "]";
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> want;  // "" = absent
  };
  const std::vector<Case> cases = {
      {{}, {{"qcm_account_id", "Q"}, {"video_ids", ""}, {"exclude_video_ids", ""}, {"time", ""}, {"objective_type", ""}}},
      {{"--video-ids=a,b", "--exclude-video-ids=c", "--time=LAST_WEEK", "--objective-type=REACH"},
       {{"video_ids", R"(["a","b"])"}, {"exclude_video_ids", R"(["c"])"}, {"time", "LAST_WEEK"},
        {"objective_type", "REACH"}}},
      {{"--video-ids=" + many}, {{"video_ids", manyJSON}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/flarix_ad/recommend/", Reply::ok(R"({"videos":[]})"));
    std::vector<std::string> args = {"flarix-ad", "recommend", "--qcm-account-id=Q"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"videos\": []\n}\n");
    auto req = env.server().only();
    EXPECT_FALSE(req.hasQuery("advertiser_id"));
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(FlarixAdRecommend, ChecksAndHumanLayout) {
  ApiEnv env;
  auto r = env.run({"flarix-ad", "recommend", "--qcm-account-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: qcm_account_id is required\n");
  r = env.run({"flarix-ad", "recommend", "--qcm-account-id=Q"}, "", {{"QUAZEL_ACCESS_TOKEN", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: QZCLI_TOKEN_MISSING")) << r.err;
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/flarix_ad/recommend/", Reply::ok(R"({"videos":[
      {"item_id":"1","recommendation_level":"HIGH","creator_handle":"h","handle_name":"n","create_time":"t","embed_url":"e"},
      {"item_id":"2","recommendation_level":"MEDIUM","handle_name":"n2","create_time":"t2","embed_url":"e2"},
      {"item_id":"3","recommendation_level":"LOWEST!"}]})"));
  r = env.run({"flarix-ad", "recommend", "--qcm-account-id=Q", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "1  HIGH    @h  posted=t  e\n"
            "2  MEDIUM  @n2  posted=t2  e2\n"
            "3  LOWEST!  @  posted=  \n");
  EXPECT_EQ(r.err, "");

  env.server().on("/flarix_ad/recommend/", Reply::ok(R"({"videos":[]})"));
  r = env.run({"flarix-ad", "recommend", "--qcm-account-id=Q", "--human"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "no recommendations returned (QZO account needs ≥10 videos in the past year for meaningful results)\n");
}

}  // namespace QZ_TU
