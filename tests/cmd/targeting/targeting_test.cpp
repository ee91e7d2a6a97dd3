/*
 * Tests `targeting search`: how flags become query keys, which flag combinations are refused
 * before any request, and how browse and keyword-search answers are laid out in human mode. Every
 * case runs under the `targeting search` prefix, and its reply is served on the search path. Local
 * refusals send nothing, and their expected `sent` is left out. Browse output groups entries per
 * targeting type and caps each list at ten. Search output lists matches per keyword in the order
 * the answer gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Only method and path, for cases where the query itself is not compared.
const Sent kSearch{.method = "GET", .path = "/targeting/search/"};

TEST(TargetingSearch, Queries) {
  Sent browse = kSearch;
  // The exact raw query for a browse: only the account and the fixed targeting type.
  browse.raw_query = std::string("advertiser_id=") + kTestAdvertiser + "&targeting_type=INTEREST_AND_BEHAVIOR";
  Sent flags = kSearch;
  // Comma lists and repeated flags both become JSON arrays, and special industries are nested
  // inside a `filtering` object.
  flags.keys = {{"search_keywords", R"(["yoga","gym"])"},
                {"sub_targeting_types", R"(["ADDITIONAL_INTEREST","HASHTAG_INTERACTION"])"},
                {"language", "pl"},
                {"filtering", R"({"special_industries":["HOUSING"]})"}};
  runCommandCases(
      {
          // Browsing without flags sends only the account and the type.
          {.args = {},
           .sent = browse,
           .out = "{\n  \"general_interest\": {\n    \"list_result\": []\n  },\n  \"x\": 1\n}\n",
           .reply = Reply::ok(R"({"general_interest":{"list_result":[]},"x":1})")},
          {.args = {"--keywords=yoga,gym", "--sub-targeting-types=ADDITIONAL_INTEREST",
                    "--sub-targeting-types=HASHTAG_INTERACTION", "--language=pl", "--special-industries=HOUSING"},
           .sent = flags,
           .out = "{}\n"},
      },
      {.prefix = {"targeting", "search"}, .reply_path = "/targeting/search/"});
}

// Sub-types without keywords are refused before their values are checked, so `general_interest`
// gets a different message depending on whether keywords are given. Two or more keywords require
// only ADDITIONAL_INTEREST or HASHTAG_INTERACTION. Limits are ten keywords and 100 characters
// each. One keyword with no sub-type is allowed. A trailing comma leaves an empty keyword at index
// 1. The advertiser message is the short form.
TEST(TargetingSearch, LocalChecksSendNothing) {
  const std::string k100(100, 'a');
  std::string cjk40;
  // Each `字` is three bytes in UTF-8, so 40 of them make 120 bytes and break the 100 limit. The
  // length is measured in bytes, not characters.
  for (int i = 0; i < 40; ++i) cjk40 += "字";
  runCommandCases(
      {
          {.args = {"--sub-targeting-types=ADDITIONAL_INTEREST"},
           .status = 1,
           .err = "Error: sub_targeting_types \"ADDITIONAL_INTEREST\" not allowed without search_keywords (use one of "
                  "GENERAL_INTEREST/PURCHASE_INTENTION/VIDEO_INTERACTION/CREATOR_INTERACTION/HASHTAG_INTERACTION; "
                  "ADDITIONAL_INTEREST requires search_keywords)\n"},
          {.args = {"--keywords=a", "--sub-targeting-types=ADDITIONAL_INTEREST"}, .sent = kSearch, .out = "{}\n"},
          {.args = {"--keywords=a", "--sub-targeting-types=general_interest"},
           .status = 1,
           .err = "Error: sub_targeting_types \"general_interest\" is not a valid value\n"},
          {.args = {"--sub-targeting-types=general_interest"},
           .status = 1,
           .err = "Error: sub_targeting_types \"general_interest\" not allowed without search_keywords (use one of "
                  "GENERAL_INTEREST/PURCHASE_INTENTION/VIDEO_INTERACTION/CREATOR_INTERACTION/HASHTAG_INTERACTION; "
                  "ADDITIONAL_INTEREST requires search_keywords)\n"},
          {.args = {"--keywords=a,b"},
           .status = 1,
           .err = "Error: sub_targeting_types is required when search_keywords has more than 1 keyword (allowed "
                  "values: ADDITIONAL_INTEREST, HASHTAG_INTERACTION)\n"},
          {.args = {"--keywords=a,b", "--sub-targeting-types=HASHTAG_INTERACTION,GENERAL_INTEREST"},
           .status = 1,
           .err = "Error: with multiple search_keywords, sub_targeting_types only allows ADDITIONAL_INTEREST and "
                  "HASHTAG_INTERACTION, got \"GENERAL_INTEREST\"\n"},
          {.args = {"--keywords=1,2,3,4,5,6,7,8,9,10,11", "--sub-targeting-types=ADDITIONAL_INTEREST"},
           .status = 1,
           .err = "Error: search_keywords max is 10, got 11\n"},
          {.args = {"--keywords=" + k100}, .sent = kSearch, .out = "{}\n"},
          {.args = {"--keywords=" + k100 + "a"}, .status = 1, .err = "Error: search_keywords[0] exceeds 100 chars\n"},
          {.args = {"--keywords=" + cjk40}, .status = 1, .err = "Error: search_keywords[0] exceeds 100 chars\n"},
          {.args = {"--keywords=a,", "--sub-targeting-types=ADDITIONAL_INTEREST"},
           .status = 1,
           .err = "Error: search_keywords[1] is empty\n"},
          {.args = {"--language=hi"},
           .status = 1,
           .err = "Error: language \"hi\" not supported (valid: "
                  "ar/cs/de/en/es/fr/id/it/ja/ko/ms/pl/pt/ru/sv/th/tr/vi/zh)\n"},
          {.args = {"--language=sv"}, .sent = kSearch, .out = "{}\n"},
          {.args = {"--language=cs"}, .sent = kSearch, .out = "{}\n"},
          {.args = {"--special-industries=housing"},
           .status = 1,
           .err = "Error: special_industries \"housing\" invalid (HOUSING / EMPLOYMENT / CREDIT)\n"},
          // Without an advertiser, the short message.
          {.args = {},
           .status = 1,
           .err = "Error: advertiser_id is required\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"targeting", "search"}, .reply_path = "/targeting/search/"});
}

// Builds a JSON array of `n` level-1 entries with ids `c0` to `c{n-1}`, with a comma before each
// entry but the first. For example, `categories(2)` gives `[{"id":"c0",...},{"id":"c1",...}]`.
std::string categories(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(R"({"id":"c)") + std::to_string(i) + R"(","name":"n","level":1})";
  return "[" + s + "]";
}

// Groups print in a fixed order, not the answer's: hashtag comes first in the reply but last here.
// Ids are padded to 12 characters, and longer ids run over. A null or missing level prints `L?`.
// Browse ignores `search_result`, and search ignores `list_result`. A group with an empty
// `search_result` prints no header. Keywords come from the answer's keys, quoted and escaped, not
// from the flag.
TEST(TargetingSearch, HumanLayouts) {
  // A browse shows ten entries per group.
  std::string browse = "=== general_interest (browse, 25 entries) ===\n";
  // The 25 entries are cut to ten, followed by a line counting the 15 left out. The purchase group
  // has exactly ten entries, so it gets no such line.
  for (int i = 0; i < 10; ++i) browse += "  id=c" + std::to_string(i) + std::string(10, ' ') + "  L1  n\n";
  browse += "  ... (15 more; use JSON output to see all)\n";
  browse += "=== purchase_intention (browse, 10 entries) ===\n";
  for (int i = 0; i < 10; ++i) browse += "  id=c" + std::to_string(i) + std::string(10, ' ') + "  L1  n\n";
  browse += "=== video_interaction (browse, 2 entries) ===\n"
            "  id=v             L?  Vid\n"
            "  id=w             L?  W\n"
            "=== hashtag_interaction (browse, 1 entries) ===\n"
            "  id=h1            L0  Tag [POPULAR] children=3\n";
  runCommandCases(
      {
          {.args = {"targeting", "search"},
           .out = browse,
           .reply = Reply::ok(
               R"({"hashtag_interaction":{"list_result":[{"id":"h1","name":"Tag","level":0,"hashtag_type":"POPULAR","children_ids":["a","b","c"]}]},)"
               R"("general_interest":{"list_result":)" +
               categories(25) + R"(,"search_result":{"k":[{"id":"x"}]}},"purchase_intention":{"list_result":)" +
               categories(10) +
               R"(},"video_interaction":{"list_result":[{"id":"v","name":"Vid","level":null},{"id":"w","name":"W"}]}})")},
          // A search prints its keywords quoted.
          {.args = {"targeting", "search", "--keywords=yoga"},
           .out = "=== general_interest (search) ===\n"
                  "  keyword=\"yo\\\"ga\" (1 matches):\n"
                  "    id=12345678901234  L2  Yoga\n",
           .reply = Reply::ok(
               R"({"general_interest":{"list_result":[{"id":"skip"}],"search_result":{"yo\"ga":[{"id":"12345678901234","name":"Yoga","level":2}]}},)"
               R"("additional_interest":{"search_result":{}}})")},
          // ... in the order received.
          {.args = {"targeting", "search", "--keywords=zumba,aerobics,mat",
                    "--sub-targeting-types=ADDITIONAL_INTEREST"},
           .out = "=== additional_interest (search) ===\n"
                  "  keyword=\"zumba\" (1 matches):\n"
                  "    id=1             L1  \n"
                  "  keyword=\"aerobics\" (0 matches):\n"
                  "  keyword=\"mat\" (2 matches):\n"
                  "    id=2             L1  \n"
                  "    id=3             L1  \n",
           .reply = Reply::ok(R"({"additional_interest":{"search_result":{"zumba":[{"id":"1","level":1}],)"
                              R"("aerobics":[],"mat":[{"id":"2","level":1},{"id":"3","level":1}]}}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
