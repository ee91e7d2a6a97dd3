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

TEST(ToolKeywordsAndHashtags, HumanLayouts) {
  const std::string interestNote = "(only EFFECTIVE feed interest_keyword_ids)\n";
  const std::string hashtagNote = "(only ONLINE feed action_category_ids with HASHTAG_RELATED)\n";
  const Sent hashtagInfo{.method = "GET",
                         .path = "/tool/hashtag/get/",
                         .raw_query = "advertiser_id=1234567890&keyword_ids=%5B%221%22%5D"};
  runCommandCases({
      {.args = {"interest-keyword", "recommend", "--keyword=x", "--human"},
       .sent = Sent{.method = "GET",
                    .path = "/tool/interest_keyword/recommend/",
                    .raw_query = "advertiser_id=1234567890&keyword=x"},
       .out = "[fashion] id=11            EFFECTIVE  lang=fr  Mode\n"
              "id=12            INEFFECTIVE  lang=en  Shoes\n",
       .err = "total=2  effective=1 " + interestNote,
       .reply = Reply::ok(R"({"recommended_keywords":[
                    {"input_keyword":"fashion","keyword":"Mode","keyword_id":"11","language":"fr","status":"EFFECTIVE"},
                    {"keyword":"Shoes","keyword_id":"12","language":"en","status":"INEFFECTIVE"}]})")},
      {.args = {"interest-keyword", "info", "--keyword-ids=11", "--human"},
       .sent = Sent{.method = "GET",
                    .path = "/tool/interest_keyword/get/",
                    .raw_query = "advertiser_id=1234567890&keyword_query=%5B%7B%22keyword_id%22%3A%2211%22%7D%5D"},
       .out = "id=11            EFFECTIVE     Mode\n",
       .err = "total=1  effective=1 " + interestNote,
       .reply = Reply::ok(R"({"keywords":[{"keyword_id":"11","keyword":"Mode","status":"EFFECTIVE"}]})")},
      {.args = {"hashtag", "recommend", "--keywords=yoga", "--human"},
       .sent = Sent{.method = "GET",
                    .path = "/tool/hashtag/recommend/",
                    .raw_query = "advertiser_id=1234567890&keywords=%5B%22yoga%22%5D"},
       .out = "[yoga] id=1               ONLINE    yogalife\n"
              "id=2               OFFLINE   fit\n",
       .err = "total=2  online=1 " + hashtagNote,
       .reply = Reply::ok(R"({"recommend_keywords":[
                    {"input_keyword":"yoga","keyword":"yogalife","keyword_id":"1","keyword_status":"ONLINE"},
                    {"keyword":"fit","keyword_id":"2","keyword_status":"OFFLINE"}]})")},
      {.args = {"hashtag", "info", "--keyword-ids=1", "--human"},
       .sent = hashtagInfo,
       .err = "total=0  online=0 " + hashtagNote,
       .reply = Reply::ok(R"({"keywords_status":[]})")},
      // Data that does not decode prints in JSON mode only.
      {.args = {"hashtag", "info", "--keyword-ids=1"},
       .sent = hashtagInfo,
       .out = "{\n  \"keywords_status\": \"oops\"\n}\n",
       .reply = Reply::ok(R"({"keywords_status":"oops"})")},
      {.args = {"hashtag", "info", "--keyword-ids=1", "--human"},
       .sent = hashtagInfo,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
              "HashtagGetResponse.keywords_status of type []HashtagStatus\n",
       .reply = Reply::ok(R"({"keywords_status":"oops"})")},
  }, {.prefix = {"tool"}});
}

}  // namespace QZ_TU
