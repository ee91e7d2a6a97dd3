#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> searchArgs(const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"targeting", "search"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(TargetingSearch, BrowseWithoutFlagsSendsOnlyAccountAndType) {
  ApiEnv env;
  env.server().on("/targeting/search/", Reply::ok(R"({"general_interest":{"list_result":[]},"x":1})"));
  auto r = env.run(searchArgs({}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"general_interest\": {\n    \"list_result\": []\n  },\n  \"x\": 1\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/targeting/search/");
  EXPECT_EQ(req.raw_query, std::string("advertiser_id=") + kTestAdvertiser + "&targeting_type=INTEREST_AND_BEHAVIOR");
}

TEST(TargetingSearch, QueryFromFlags) {
  ApiEnv env;
  env.server().on("/targeting/search/", Reply::ok("{}"));
  auto r = env.run(searchArgs({"--keywords=yoga,gym", "--sub-targeting-types=ADDITIONAL_INTEREST",
                               "--sub-targeting-types=HASHTAG_INTERACTION", "--language=pl",
                               "--special-industries=HOUSING"}));
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().only();
  EXPECT_EQ(req.q("search_keywords"), R"(["yoga","gym"])");
  EXPECT_EQ(req.q("sub_targeting_types"), R"(["ADDITIONAL_INTEREST","HASHTAG_INTERACTION"])");
  EXPECT_EQ(req.q("language"), "pl");
  EXPECT_EQ(req.q("filtering"), R"({"special_industries":["HOUSING"]})");
}

TEST(TargetingSearch, LocalChecksSendNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string err;  // "" = passes
  };
  const std::string k100(100, 'a');
  std::string cjk40;
  for (int i = 0; i < 40; ++i) cjk40 += "字";
  const std::vector<Case> cases = {
      {{"--sub-targeting-types=ADDITIONAL_INTEREST"},
       "sub_targeting_types \"ADDITIONAL_INTEREST\" not allowed without search_keywords (use one of "
       "GENERAL_INTEREST/PURCHASE_INTENTION/VIDEO_INTERACTION/CREATOR_INTERACTION/HASHTAG_INTERACTION; "
       "ADDITIONAL_INTEREST requires search_keywords)"},
      {{"--keywords=a", "--sub-targeting-types=ADDITIONAL_INTEREST"}, ""},
      {{"--keywords=a", "--sub-targeting-types=general_interest"},
       "sub_targeting_types \"general_interest\" is not a valid value"},
      {{"--sub-targeting-types=general_interest"},
       "sub_targeting_types \"general_interest\" not allowed without search_keywords (use one of "
       "GENERAL_INTEREST/PURCHASE_INTENTION/VIDEO_INTERACTION/CREATOR_INTERACTION/HASHTAG_INTERACTION; "
       "ADDITIONAL_INTEREST requires search_keywords)"},
      {{"--keywords=a,b"},
       "sub_targeting_types is required when search_keywords has more than 1 keyword (allowed values: "
       "ADDITIONAL_INTEREST, HASHTAG_INTERACTION)"},
      {{"--keywords=a,b", "--sub-targeting-types=HASHTAG_INTERACTION,GENERAL_INTEREST"},
       "with multiple search_keywords, sub_targeting_types only allows ADDITIONAL_INTEREST and "
       "HASHTAG_INTERACTION, got \"GENERAL_INTEREST\""},
      {{"--keywords=1,2,3,4,5,6,7,8,9,10,11", "--sub-targeting-types=ADDITIONAL_INTEREST"},
       "search_keywords max is 10, got 11"},
      {{"--keywords=" + k100}, ""},
      {{"--keywords=" + k100 + "a"}, "search_keywords[0] exceeds 100 chars"},
      {{"--keywords=" + cjk40}, "search_keywords[0] exceeds 100 chars"},
      {{"--keywords=a,", "--sub-targeting-types=ADDITIONAL_INTEREST"}, "search_keywords[1] is empty"},
      {{"--language=hi"},
       "language \"hi\" not supported (valid: ar/cs/de/en/es/fr/id/it/ja/ko/ms/pl/pt/ru/sv/th/tr/vi/zh)"},
      {{"--language=sv"}, ""},
      {{"--language=cs"}, ""},
      {{"--special-industries=housing"}, "special_industries \"housing\" invalid (HOUSING / EMPLOYMENT / CREDIT)"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/targeting/search/", Reply::ok("{}"));
    auto r = env.run(searchArgs(c.args));
    if (c.err.empty()) {
      EXPECT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
      EXPECT_EQ(env.server().requests().size(), 1u) << c.args[0];
      continue;
    }
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(env.server().requests().empty()) << c.args[0];
  }
}

TEST(TargetingSearch, MissingAdvertiserUsesShortMessage) {
  ApiEnv env;
  auto r = env.run(searchArgs({}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

std::string categories(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(R"({"id":"c)") + std::to_string(i) + R"(","name":"n","level":1})";
  return "[" + s + "]";
}

TEST(TargetingSearch, HumanBrowseShowsTenPerGroup) {
  ApiEnv env;
  env.server().on("/targeting/search/",
                  Reply::ok(R"({"hashtag_interaction":{"list_result":[{"id":"h1","name":"Tag","level":0,"hashtag_type":"POPULAR","children_ids":["a","b","c"]}]},)"
                            R"("general_interest":{"list_result":)" + categories(25) +
                            R"(,"search_result":{"k":[{"id":"x"}]}},"purchase_intention":{"list_result":)" + categories(10) +
                            R"(},"video_interaction":{"list_result":[{"id":"v","name":"Vid","level":null},{"id":"w","name":"W"}]}})"));
  auto r = env.run(searchArgs({"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  std::string want = "=== general_interest (browse, 25 entries) ===\n";
  for (int i = 0; i < 10; ++i) want += "  id=c" + std::to_string(i) + std::string(10, ' ') + "  L1  n\n";
  want += "  ... (15 more; use JSON output to see all)\n";
  want += "=== purchase_intention (browse, 10 entries) ===\n";
  for (int i = 0; i < 10; ++i) want += "  id=c" + std::to_string(i) + std::string(10, ' ') + "  L1  n\n";
  want += "=== video_interaction (browse, 2 entries) ===\n"
          "  id=v             L?  Vid\n"
          "  id=w             L?  W\n"
          "=== hashtag_interaction (browse, 1 entries) ===\n"
          "  id=h1            L0  Tag [POPULAR] children=3\n";
  EXPECT_EQ(r.out, want);
  EXPECT_EQ(r.err, "");
}

TEST(TargetingSearch, HumanSearchPrintsKeywordsQuoted) {
  ApiEnv env;
  env.server().on("/targeting/search/",
                  Reply::ok(R"({"general_interest":{"list_result":[{"id":"skip"}],"search_result":{"yo\"ga":[{"id":"12345678901234","name":"Yoga","level":2}]}},)"
                            R"("additional_interest":{"search_result":{}}})"));
  auto r = env.run(searchArgs({"--human", "--keywords=yoga"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "=== general_interest (search) ===\n"
            "  keyword=\"yo\\\"ga\" (1 matches):\n"
            "    id=12345678901234  L2  Yoga\n");
}

TEST(TargetingSearch, HumanSearchKeepsKeywordsInTheOrderReceived) {
  ApiEnv env;
  env.server().on("/targeting/search/",
                  Reply::ok(R"({"additional_interest":{"search_result":{"zumba":[{"id":"1","level":1}],)"
                            R"("aerobics":[],"mat":[{"id":"2","level":1},{"id":"3","level":1}]}}})"));
  auto r = env.run(searchArgs({"--human", "--keywords=zumba,aerobics,mat", "--sub-targeting-types=ADDITIONAL_INTEREST"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "=== additional_interest (search) ===\n"
            "  keyword=\"zumba\" (1 matches):\n"
            "    id=1             L1  \n"
            "  keyword=\"aerobics\" (0 matches):\n"
            "  keyword=\"mat\" (2 matches):\n"
            "    id=2             L1  \n"
            "    id=3             L1  \n");
}

}  // namespace QZ_TU
