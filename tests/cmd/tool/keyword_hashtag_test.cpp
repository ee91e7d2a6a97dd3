/*
 * Tests the tool interest-keyword recommend and info commands and the tool hashtag recommend and
 * info commands with the shared runCommandCases helper. Each case states the arguments and then
 * either the GET query it expects with the printed output, or the message that refuses the
 * arguments. The expected query is given either as selected keys or as a whole raw query. List
 * flags become JSON array strings in the query, and the human layouts print rows on stdout and a
 * summary on stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Exactly ten keywords, the largest count that both recommend commands accept; appending ",11"
// gives the refused over-limit cases.
const std::string kTen = "1,2,3,4,5,6,7,8,9,10";

TEST(ToolInterestKeywordRecommend, QueryAndChecks) {
  // keyword and keywords are alternatives: with both given, only keywords is sent, and an empty
  // key value marks keyword as absent. Keys missing from the list, such as keywords in the third
  // case, are not checked. limit must lie in 1..50, so 51 and -1 are refused. mode and
  // audience_type must match their upper-case values exactly, and language must be one of the
  // supported codes.
  runCommandCases(
      {
          refused({}, "either keyword or keywords is required"),
          {.args = {"--keyword=fit"},
           .sent =
               Sent{.method = "GET",
                    .path = "/tool/interest_keyword/recommend/",
                    .keys = {{"advertiser_id", kTestAdvertiser}, {"keyword", "fit"}, {"keywords", ""}, {"limit", ""}}},
           .out = "{}\n"},
          {.args = {"--keyword=fit", "--keywords=a,b"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/interest_keyword/recommend/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"keywords", R"(["a","b"])"}, {"keyword", ""}}},
           .out = "{}\n"},
          {.args = {"--keywords=" + kTen, "--mode=SEMANTIC_RECOMMEND", "--language=hi", "--limit=50",
                    "--audience-type=PURCHASE_INTENTION"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/interest_keyword/recommend/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"mode", "SEMANTIC_RECOMMEND"},
                                 {"language", "hi"},
                                 {"limit", "50"},
                                 {"audience_type", "PURCHASE_INTENTION"}}},
           .out = "{}\n"},
          refused({"--keywords=" + kTen + ",11"}, "keywords max is 10, got 11"),
          refused({"--keywords=a,"}, "keywords[1] is empty"),
          refused({"--keyword=a", "--mode=fuzz_match"},
                  "mode \"fuzz_match\" invalid; want FUZZ_MATCH or SEMANTIC_RECOMMEND"),
          refused({"--keyword=a", "--language=pt"}, "language \"pt\" not supported (16 codes only)"),
          refused({"--keyword=a", "--audience-type=X"},
                  "audience_type \"X\" invalid; want GENERAL_INTEREST or PURCHASE_INTENTION"),
          refused({"--keyword=a", "--limit=51"}, "limit must be between 1 and 50, got 51"),
          refused({"--keyword=a", "--limit=-1"}, "limit must be between 1 and 50, got -1"),
      },
      {.prefix = {"tool", "interest-keyword", "recommend"}, .reply_path = "/tool/interest_keyword/recommend/"});
}

TEST(ToolInterestKeywordInfo, QueryAndChecks) {
  // Fifty-one IDs, one past the keyword_query limit of 50.
  std::string ids51;
  for (int i = 0; i < 51; ++i) ids51 += (i ? "," : "") + std::to_string(i);
  // Each keyword ID becomes an object in the keyword_query array, and --language is copied into
  // every object, e.g. 1 with hi gives [{"keyword_id":"1","language":"hi"}]. --audience-type goes
  // in a separate filtering object. Error messages name the field by its path in that request,
  // such as keyword_query[1].keyword_id.
  runCommandCases(
      {
          {.args = {"--keyword-ids=1,2"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/interest_keyword/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"keyword_query", R"([{"keyword_id":"1"},{"keyword_id":"2"}])"},
                                 {"filtering", ""}}},
           .out = "{}\n"},
          {.args = {"--keyword-ids=1", "--language=hi", "--audience-type=GENERAL_INTEREST"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/interest_keyword/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"keyword_query", R"([{"keyword_id":"1","language":"hi"}])"},
                                 {"filtering", R"({"audience_type":"GENERAL_INTEREST"})"}}},
           .out = "{}\n"},
          refused({"--keyword-ids="}, "keyword_query is required (at least 1 keyword_id)"),
          refused({"--keyword-ids=" + ids51}, "keyword_query max is 50, got 51"),
          refused({"--keyword-ids=1,"}, "keyword_query[1].keyword_id is empty"),
          refused({"--keyword-ids=1", "--language=pt"},
                  "keyword_query[0].language \"pt\" not supported (16 codes only)"),
          refused({"--keyword-ids=1", "--audience-type=general_interest"},
                  "filtering.audience_type \"general_interest\" invalid; want GENERAL_INTEREST or PURCHASE_INTENTION"),
      },
      {.prefix = {"tool", "interest-keyword", "info"}, .reply_path = "/tool/interest_keyword/get/"});
}

TEST(ToolHashtag, QueryAndChecks) {
  std::string ids60;
  // Sixty IDs; hashtag info accepts all of them, so it enforces no limit at this size.
  for (int i = 0; i < 60; ++i) ids60 += (i ? "," : "") + std::to_string(i);
  // Hashtag recommend needs at least one and at most ten keywords, and AND or OR in upper case as
  // operator. An empty entry is reported by index, so ",a" fails at keywords[0].
  runCommandCases(
      {
          {.args = {"--keywords=" + kTen, "--operator=OR"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/hashtag/recommend/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"operator", "OR"}}},
           .out = "{}\n"},
          {.args = {"--keywords=a"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/hashtag/recommend/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"keywords", R"(["a"])"}, {"operator", ""}}},
           .out = "{}\n"},
          refused({"--keywords="}, "keywords is required (at least 1)"),
          refused({"--keywords=" + kTen + ",11"}, "keywords max is 10, got 11"),
          refused({"--keywords=,a"}, "keywords[0] is empty"),
          refused({"--keywords=a", "--operator=and"}, "operator \"and\" invalid; want AND or OR"),
      },
      {.prefix = {"tool", "hashtag", "recommend"}, .reply_path = "/tool/hashtag/recommend/"});
  // The second call switches the shared prefix to tool hashtag info, which uses its own path. The
  // first case checks only advertiser_id; the second checks the exact keyword_ids array.
  runCommandCases(
      {
          {.args = {"--keyword-ids=" + ids60},
           .sent = Sent{.method = "GET", .path = "/tool/hashtag/get/", .keys = {{"advertiser_id", kTestAdvertiser}}},
           .out = "{}\n"},
          {.args = {"--keyword-ids=7"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/hashtag/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"keyword_ids", R"(["7"])"}}},
           .out = "{}\n"},
          refused({"--keyword-ids="}, "keyword_ids is required (at least 1)"),
          refused({"--keyword-ids=1,"}, "keyword_ids[1] is empty"),
      },
      {.prefix = {"tool", "hashtag", "info"}, .reply_path = "/tool/hashtag/get/"});
}

TEST(ToolKeywordsAndHashtags, HumanLayouts) {
  // Each human layout prints one row per item on stdout, with [input_keyword] only before rows
  // that carry one. The stderr summary counts all items and those with the targetable status,
  // followed by the matching note. An empty keywords_status list prints no rows and a summary of
  // zeros.
  const std::string interestNote = "(only EFFECTIVE feed interest_keyword_ids)\n";
  const std::string hashtagNote = "(only ONLINE feed action_category_ids with HASHTAG_RELATED)\n";
  // Shared expected request for the three hashtag info cases; its raw query carries keyword_ids as
  // the URL-encoded array ["1"].
  const Sent hashtagInfo{.method = "GET",
                         .path = "/tool/hashtag/get/",
                         .raw_query = "advertiser_id=1234567890&keyword_ids=%5B%221%22%5D"};
  // The last two cases feed the same malformed reply. JSON mode prints it re-indented, while
  // --human must decode it into typed rows, so it exits with status 1 and the decode error text on
  // stderr.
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
