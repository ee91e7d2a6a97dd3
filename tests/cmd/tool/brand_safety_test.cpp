/*
 * Tests the brand-safety partner-status command: the GET it sends with advertiser_id and partner,
 * how it checks the --partner flag, and its JSON and human output. One table of cases runs through
 * runCommandCases with a shared prefix, a default AUTHORIZED reply and the reply path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Only the exact spelling "Zefr" is accepted: "zefr" and the empty string are refused with
// different messages. In human mode a note goes to stderr only when the status is NOT_FOUND.
TEST(ToolBrandSafetyPartnerStatus, PartnerDefaultChecksAndHumanNote) {
  // raw_query compares the whole query string, so omitting --partner and passing --partner=Zefr
  // must produce the same request.
  const Sent get{.method = "GET",
                 .path = "/tool/brand_safety/partner/authorize/status/",
                 .raw_query = std::string("advertiser_id=") + kTestAdvertiser + "&partner=Zefr"};
  const std::string json = "{\n  \"status\": \"AUTHORIZED\"\n}\n";
  // Cases without a reply of their own get the shared AUTHORIZED reply, served at reply_path.
  runCommandCases(
      {
          // The partner defaults to Zefr.
          {.args = {}, .sent = get, .out = json},
          {.args = {"--partner=Zefr"}, .sent = get, .out = json},
          {.args = {"--partner="}, .status = 1, .err = "Error: partner is required (only Zefr currently supported)\n"},
          {.args = {"--partner=zefr"},
           .status = 1,
           .err = "Error: partner \"zefr\" invalid; only Zefr is currently supported\n"},
          // Human mode notes what NOT_FOUND means.
          {.args = {"--human"},
           .sent = get,
           .out = "partner=Zefr  status=NOT_FOUND\n",
           .err = "  (NOT_FOUND = partner not connected for this advertiser; visit "
                  "https://www.zefr.com/platform-integrations/quazel)\n",
           .reply = Reply::ok(R"({"status":"NOT_FOUND"})")},
          {.args = {"--human"}, .sent = get, .out = "partner=Zefr  status=AUTHORIZED\n"},
      },
      {.prefix = {"tool", "brand-safety", "partner-status"},
       .reply = Reply::ok(R"({"status":"AUTHORIZED"})"),
       .reply_path = "/tool/brand_safety/partner/authorize/status/"});
}

}  // namespace QZ_TU
