/*
 * Runs the `search region` command against canned platform replies and checks two things: the GET
 * request it sends to /search/region/ and what it prints. The Query test covers how the language
 * flag reaches the query string. The Human test covers the tab-separated layout, the total line,
 * empty or missing lists and a reply that fails to decode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The advertiser pair always opens the query, and each later flag is appended to it after an `&`.
const std::string kAdv = std::string("advertiser_id=") + kTestAdvertiser;

// The expected request is matched on its raw query text, so the parameter order is part of what
// these cases check.
Sent region(const std::string& query) { return {.method = "GET", .path = "/search/region/", .raw_query = query}; }

TEST(SearchRegion, Query) {
  // JSON mode pretty-prints the reply with a two-space indent and a trailing newline, even when
  // the list is empty.
  const std::string none = "{\n  \"region_list\": []\n}\n";
  runCommandCases(
      {
          {.args = {}, .sent = region(kAdv), .out = none},
          {.args = {"--language=ja"}, .sent = region(kAdv + "&language=ja"), .out = none},
          // Unsupported codes are sent unchanged: the platform answers in English.
          {.args = {"--language=xx"}, .sent = region(kAdv + "&language=xx"), .out = none},
      },
      {.prefix = {"search", "region"}, .reply = Reply::ok(R"({"region_list":[]})")});
}

// Each row prints the id, country code, level, area type and name, and `support_below_18` and
// `parent_id` are dropped. A reply with no `region_list` key still prints `total 0`. A string
// where a bool is expected fails the whole command with status 1.
TEST(SearchRegion, Human) {
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = region(kAdv),
           .out = "6252001\tUS\tCOUNTRY\tADMIN\tUnited States\n5332921\tUS\tPROVINCE\tADMIN\tCalifornia\ntotal 2\n",
           .reply = Reply::ok(
               R"({"region_list":[{"region_id":"6252001","region_name":"United States","region_level":"COUNTRY","country_code":"US","area_type":"ADMIN","support_below_18":true},{"region_id":"5332921","region_name":"California","region_level":"PROVINCE","country_code":"US","parent_id":"6252001","area_type":"ADMIN"}]})")},
          {.args = {"--human"}, .sent = region(kAdv), .out = "total 0\n", .reply = Reply::ok(R"({"region_list":[]})")},
          {.args = {"--human"}, .sent = region(kAdv), .out = "total 0\n", .reply = Reply::ok(R"({})")},
          {.args = {},
           .sent = region(kAdv),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "RegionItem.region_list.support_below_18 of type bool\n",
           .reply = Reply::ok(R"({"region_list":[{"support_below_18":"yes"}]})")},
      },
      {.prefix = {"search", "region"}});
}

}  // namespace QZ_TU
