#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kTen = "1,2,3,4,5,6,7,8,9,10";

TEST(ToolInterestKeywordRecommend, QueryAndChecks) {
  runQueryCases({"tool", "interest-keyword", "recommend"}, "/tool/interest_keyword/recommend/",
           {
               {{}, "either keyword or keywords is required"},
               {{"--keyword=fit"}, "", {{"keyword", "fit"}, {"keywords", ""}, {"limit", ""}}},
               {{"--keyword=fit", "--keywords=a,b"}, "", {{"keywords", R"(["a","b"])"}, {"keyword", ""}}},
               {{"--keywords=" + kTen, "--mode=SEMANTIC_RECOMMEND", "--language=hi", "--limit=50",
                 "--audience-type=PURCHASE_INTENTION"},
                "",
                {{"mode", "SEMANTIC_RECOMMEND"}, {"language", "hi"}, {"limit", "50"},
                 {"audience_type", "PURCHASE_INTENTION"}}},
               {{"--keywords=" + kTen + ",11"}, "keywords max is 10, got 11"},
               {{"--keywords=a,"}, "keywords[1] is empty"},
               {{"--keyword=a", "--mode=fuzz_match"}, "mode \"fuzz_match\" invalid; want FUZZ_MATCH or SEMANTIC_RECOMMEND"},
               {{"--keyword=a", "--language=pt"}, "language \"pt\" not supported (16 codes only)"},
               {{"--keyword=a", "--audience-type=X"},
                "audience_type \"X\" invalid; want GENERAL_INTEREST or PURCHASE_INTENTION"},
               {{"--keyword=a", "--limit=51"}, "limit must be between 1 and 50, got 51"},
               {{"--keyword=a", "--limit=-1"}, "limit must be between 1 and 50, got -1"},
           });
}

TEST(ToolInterestKeywordInfo, QueryAndChecks) {
  std::string ids51;
  for (int i = 0; i < 51; ++i) ids51 += (i ? "," : "") + std::to_string(i);
  runQueryCases({"tool", "interest-keyword", "info"}, "/tool/interest_keyword/get/",
           {
               {{"--keyword-ids=1,2"}, "", {{"keyword_query", R"([{"keyword_id":"1"},{"keyword_id":"2"}])"}, {"filtering", ""}}},
               {{"--keyword-ids=1", "--language=hi", "--audience-type=GENERAL_INTEREST"},
                "",
                {{"keyword_query", R"([{"keyword_id":"1","language":"hi"}])"},
                 {"filtering", R"({"audience_type":"GENERAL_INTEREST"})"}}},
               {{"--keyword-ids="}, "keyword_query is required (at least 1 keyword_id)"},
               {{"--keyword-ids=" + ids51}, "keyword_query max is 50, got 51"},
               {{"--keyword-ids=1,"}, "keyword_query[1].keyword_id is empty"},
               {{"--keyword-ids=1", "--language=pt"}, "keyword_query[0].language \"pt\" not supported (16 codes only)"},
               {{"--keyword-ids=1", "--audience-type=general_interest"},
                "filtering.audience_type \"general_interest\" invalid; want GENERAL_INTEREST or PURCHASE_INTENTION"},
           });
}

TEST(ToolHashtag, QueryAndChecks) {
  std::string ids60;
  for (int i = 0; i < 60; ++i) ids60 += (i ? "," : "") + std::to_string(i);
  runQueryCases({"tool", "hashtag", "recommend"}, "/tool/hashtag/recommend/",
           {
               {{"--keywords=" + kTen, "--operator=OR"}, "", {{"operator", "OR"}}},
               {{"--keywords=a"}, "", {{"keywords", R"(["a"])"}, {"operator", ""}}},
               {{"--keywords="}, "keywords is required (at least 1)"},
               {{"--keywords=" + kTen + ",11"}, "keywords max is 10, got 11"},
               {{"--keywords=,a"}, "keywords[0] is empty"},
               {{"--keywords=a", "--operator=and"}, "operator \"and\" invalid; want AND or OR"},
           });
  runQueryCases({"tool", "hashtag", "info"}, "/tool/hashtag/get/",
           {
               {{"--keyword-ids=" + ids60}, "", {}},
               {{"--keyword-ids=7"}, "", {{"keyword_ids", R"(["7"])"}}},
               {{"--keyword-ids="}, "keyword_ids is required (at least 1)"},
               {{"--keyword-ids=1,"}, "keyword_ids[1] is empty"},
           });
}

TEST(ToolInterestKeyword, HumanLayouts) {
  ApiEnv env;
  env.server().on("/tool/interest_keyword/recommend/",
                  Reply::ok(R"({"recommended_keywords":[
                    {"input_keyword":"fashion","keyword":"Mode","keyword_id":"11","language":"fr","status":"EFFECTIVE"},
                    {"keyword":"Shoes","keyword_id":"12","language":"en","status":"INEFFECTIVE"}]})"));
  env.server().on("/tool/interest_keyword/get/",
                  Reply::ok(R"({"keywords":[{"keyword_id":"11","keyword":"Mode","status":"EFFECTIVE"}]})"));
  auto r = env.run({"tool", "interest-keyword", "recommend", "--keyword=x", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "[fashion] id=11            EFFECTIVE  lang=fr  Mode\n"
            "id=12            INEFFECTIVE  lang=en  Shoes\n");
  EXPECT_EQ(r.err, "total=2  effective=1 (only EFFECTIVE feed interest_keyword_ids)\n");
  r = env.run({"tool", "interest-keyword", "info", "--keyword-ids=11", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "id=11            EFFECTIVE     Mode\n");
  EXPECT_EQ(r.err, "total=1  effective=1 (only EFFECTIVE feed interest_keyword_ids)\n");
}

TEST(ToolHashtag, HumanLayouts) {
  ApiEnv env;
  env.server().on("/tool/hashtag/recommend/",
                  Reply::ok(R"({"recommend_keywords":[
                    {"input_keyword":"yoga","keyword":"yogalife","keyword_id":"1","keyword_status":"ONLINE"},
                    {"keyword":"fit","keyword_id":"2","keyword_status":"OFFLINE"}]})"));
  env.server().on("/tool/hashtag/get/", Reply::ok(R"({"keywords_status":[]})"));
  auto r = env.run({"tool", "hashtag", "recommend", "--keywords=yoga", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "[yoga] id=1               ONLINE    yogalife\n"
            "id=2               OFFLINE   fit\n");
  EXPECT_EQ(r.err, "total=2  online=1 (only ONLINE feed action_category_ids with HASHTAG_RELATED)\n");
  r = env.run({"tool", "hashtag", "info", "--keyword-ids=1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "total=0  online=0 (only ONLINE feed action_category_ids with HASHTAG_RELATED)\n");
}

TEST(ToolHashtagInfo, UndecodableDataPrintsInJSONModeOnly) {
  ApiEnv env;
  env.server().on("/tool/hashtag/get/", Reply::ok(R"({"keywords_status":"oops"})"));
  auto r = env.run({"tool", "hashtag", "info", "--keyword-ids=1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"keywords_status\": \"oops\"\n}\n");
  r = env.run({"tool", "hashtag", "info", "--keyword-ids=1", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: decode response: ")) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace QZ_TU
