/*
 * Checks the bc list command: the GET /bc/get/ query built from paging flags, the page_size limit,
 * the --human table, and the failure when the answer cannot be decoded.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// With QUAZEL_ADVERTISER_ID set empty and no flags, the query is empty. Values of -5 and 0 are
// dropped, and "--page-size", "10" given as two words works like the = form. The printed output
// keeps the reply's key order, "b" before "a".
TEST(BcList, QueryFromFlagsWithoutAdvertiser) {
  auto get = [](const std::string& query) { return Sent{.method = "GET", .path = "/bc/get/", .raw_query = query}; };
  const std::string out = "{\n  \"list\": [],\n  \"extra\": {\n    \"b\": 1,\n    \"a\": []\n  }\n}\n";
  runCommandCases(
      {
          {{}, get(""), 0, out},
          {{"--page-size=50"}, get("page_size=50"), 0, out},
          {{"--page-size=-5", "--page=0"}, get(""), 0, out},
          {{"--bc-id=B1", "--page=2", "--page-size", "10"}, get("bc_id=B1&page=2&page_size=10"), 0, out},
      },
      {.prefix = {"bc", "list"},
       .reply = Reply::ok(R"({"list":[],"extra":{"b":1,"a":[]}})"),
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// 50 is the largest accepted page size; 51 is refused with the path named in the message.
TEST(BcList, PageSizeAboveFiftyIsRefused) {
  runCommandCases({refused({"--page-size=51"}, "page_size max is 50 for /bc/get/, got 51")},
                  {.prefix = {"bc", "list"}});
}

// Names fill 30 columns. The 30-letter name prints whole, one more letter cuts it to 29 plus "…",
// and "é" gets 29 spaces, so width counts characters, not bytes. Missing area, currency, type and
// status leave bare "/" separators. Here the page line goes to stdout, and the parent name is not
// cut.
TEST(BcList, HumanLayout) {
  const std::string thirty = "abcdefghijabcdefghijabcdefghij";
  runCommandCases(
      {
          {.args = {"bc", "list"},
           .out = "1  " + thirty +
                  "  US/USD  AGENCY/ENABLE  role=ADMIN  verify=VERIFIED\n"
                  "2  abcdefghijabcdefghijabcdefghi…  /  /  role=  verify=\n"
                  "page 1/1  total 2\n"
                  "parent_bc: P (A parent name longer than thirty bytes)\n",
           .reply = Reply::ok(R"({"list":[
                        {"bc_info":{"bc_id":"1","name":")" +
                              thirty + R"(","registered_area":"US","currency":"USD",
                                    "type":"AGENCY","status":"ENABLE","verification_status":"VERIFIED"},"user_role":"ADMIN"},
                        {"bc_info":{"bc_id":"2","name":")" +
                              thirty + R"(K"}}],
                       "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1},
                       "parent_bc":{"bc_info":{"bc_id":"P","name":"A parent name longer than thirty bytes"}}})")},
          // no paging block: zeros; a parent without an id prints nothing
          {.args = {"bc", "list"},
           .out = "page 0/0  total 0\n",
           .reply = Reply::ok(R"({"list":[],"parent_bc":{"bc_info":{"bc_id":""}}})")},
          {.args = {"bc", "list"},
           .out = "1  é" + std::string(29, ' ') + "  /  /  role=  verify=\npage 0/0  total 0\n",
           .reply = Reply::ok(R"({"list":[{"bc_info":{"bc_id":"1","name":"é"}}]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// A bc_id sent as a number fails decoding, with status 1, in JSON and human mode alike.
TEST(BcList, UndecodableAnswerFailsInBothModes) {
  const std::string err =
      "Error: decode response: json: cannot unmarshal number into Go struct field BcInfo.list.bc_info.bc_id of type "
      "string\n";
  const Sent sent{.method = "GET", .path = "/bc/get/", .raw_query = ""};
  runCommandCases(
      {
          {.args = {"bc", "list"}, .sent = sent, .status = 1, .err = err},
          {.args = {"bc", "list", "--human"}, .sent = sent, .status = 1, .err = err},
      },
      {.reply = Reply::ok(R"({"list":[{"bc_info":{"bc_id":7}}]})")});
}

}  // namespace QZ_TU
