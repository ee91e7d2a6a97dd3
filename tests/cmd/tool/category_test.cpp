#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(ToolActionCategory, QueryAndChecks) {
  runQueryCases({"tool", "action-category", "list"}, "/tool/action_category/",
                {
                    {{}, "", {{"language", ""}, {"special_industries", ""}}},
                    {{"--language=pt", "--special-industries=HOUSING,EMPLOYMENT"},
                     "",
                     {{"language", "pt"}, {"special_industries", R"(["HOUSING","EMPLOYMENT"])"}}},
                    {{"--language=hi"}, "language \"hi\" not supported (16 codes only)"},
                    {{"--language=EN"}, "language \"EN\" not supported (16 codes only)"},
                    {{"--special-industries=housing"},
                     "special_industries[0] \"housing\" invalid; want HOUSING / EMPLOYMENT / CREDIT"},
                    {{"--special-industries=CREDIT,"},
                     "special_industries[1] \"\" invalid; want HOUSING / EMPLOYMENT / CREDIT"},
                });
}

TEST(ToolInterestCategory, QueryAndChecks) {
  runQueryCases({"tool", "interest-category", "list"}, "/tool/interest_category/",
                {
                    {{}, "", {{"version", ""}}},
                    {{"--version=1", "--placements=PLACEMENT_QUAZEL"},
                     "",
                     {{"version", "1"}, {"placements", R"(["PLACEMENT_QUAZEL"])"}}},
                    {{"--version=2", "--language=hi", "--special-industries=housing"},
                     "",
                     {{"version", "2"}, {"language", "hi"}, {"special_industries", R"(["housing"])"}}},
                    {{"--version=3"}, "version must be 1 or 2, got 3"},
                    {{"--version=-1"}, "version must be 1 or 2, got -1"},
                });
}

TEST(ToolActionCategory, HumanLayout) {
  ApiEnv env;
  env.server().on("/tool/action_category/",
                  Reply::ok(R"({"action_categories":[
                    {"action_category_id":"1","level":1,"action_scene":"CREATOR_RELATED","name":"Créateurs"},
                    {"action_category_id":"1234567","level":2,"action_scene":"VIDEO_RELATED","name":"Video"},
                    {"action_category_id":"9","level":1,"action_scene":"video_related","name":"odd"}]})"));
  auto r = env.run({"tool", "action-category", "list", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id=1       L1  scene=CREATOR_RELATED  Créateurs\n"
            "id=1234567  L2  scene=VIDEO_RELATED    Video\n"
            "id=9       L1  scene=video_related    odd\n");
  EXPECT_EQ(r.err, "total=3  creator_related=1  video_related=1\n");
}

TEST(ToolInterestCategory, HumanLayout) {
  ApiEnv env;
  env.server().on("/tool/interest_category/",
                  Reply::ok(R"({"interest_categories":[
                    {"interest_category_id":"100","level":1,"interest_category_name":"Games","sub_category_ids":["1","2"]},
                    {"interest_category_id":"200","level":2,"interest_category_name":"Cards"}]})"));
  auto r = env.run({"tool", "interest-category", "list", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id=100       L1  Games  children=2\n"
            "id=200       L2  Cards  children=0\n"
            "total 2\n");
  EXPECT_EQ(r.err, "");
}

TEST(ToolTargetingCategoryRecommend, BodyAndChecks) {
  struct Case {
    std::vector<std::string> args;
    std::string err;   // "" = sent
    std::string body;  // the body that reaches the platform
  };
  const std::string adv = std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(",)";
  const std::vector<Case> cases = {
      {{"--region-codes=US"}, "", adv + R"("region_codes":["US"]})"},
      {{"--region-codes=US,JP", "--app-id=77"}, "", adv + R"("region_codes":["US","JP"],"app_id":"77"})"},
      {{"--region-codes=US", "--app-id="}, "", adv + R"("region_codes":["US"]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/tool/targeting_category/recommend/", Reply::ok("{}"));
    std::vector<std::string> args = {"tool", "targeting-category", "recommend"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, c.body);
  }
  runRefusals({"tool", "targeting-category", "recommend"}, {
      {{"--region-codes=US,"}, "region_codes[1] is empty"},
      {{"--region-codes="}, R"(region_codes is required (e.g. ["US"]))"},
  });
}

TEST(ToolTargetingCategoryRecommend, MissingRegionFlagIsRefusedByTheParser) {
  ApiEnv env;
  auto r = env.run({"tool", "targeting-category", "recommend"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("region-codes"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(ToolTargetingCategoryRecommend, HumanLayout) {
  ApiEnv env;
  env.server().on("/tool/targeting_category/recommend/",
                  Reply::ok(R"({"interest_categories":[
                    {"interest_category_id":"11","interest_category_name":"Sport","placements":["A","B"]},
                    {"interest_category_id":"12","interest_category_name":"Food"}],
                   "action_categories":[
                    {"action_category_id":"21","scene":"CREATOR_RELATED","action_category_name":"Follow"},
                    {"action_category_id":"22","scene":"VIDEO_RELATED","action_category_name":"Watch"}]})"));
  auto r = env.run({"tool", "targeting-category", "recommend", "--region-codes=US", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "=== interest_categories ===\n"
            "  id=11          Sport  placements=[A B]\n"
            "  id=12          Food  placements=(all)\n"
            "=== action_categories ===\n"
            "  id=21          scene=CREATOR_RELATED  Follow\n"
            "  id=22          scene=VIDEO_RELATED    Watch\n");
  EXPECT_EQ(r.err,
            "interests=2  actions=2 (creator=1 video=1, no hashtag from this endpoint — use 'tool hashtag recommend')\n");
}

TEST(ToolGroup, AlonePrintsHelp) {
  ApiEnv env;
  auto r = env.run({"tool"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Quazel Marketing API tools (region, targeting,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("action-category"), std::string::npos);
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
