/*
 * Exercises bc partner get, add and delete, and bc partner-asset-get. It pins the queries built
 * from flags, the asset_ids limit, the order of checks, the dry-run bodies and the human layouts.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Without filters only bc_id is sent; --name becomes filtering {"name":"Ag"}, and --page=2 is
// kept.
TEST(BcPartnerGet, QueryAndHumanLayout) {
  const std::string out = "{\n  \"list\": []\n}\n";
  runCommandCases(
      {
          {{}, Sent{.method = "GET", .path = "/bc/partner/get/", .raw_query = "bc_id=B1"}, 0, out},
          {{"--name=Ag", "--page=2"},
           Sent{
               .method = "GET", .path = "/bc/partner/get/", .keys = {{"filtering", R"({"name":"Ag"})"}, {"page", "2"}}},
           0,
           out},
      },
      {.prefix = {"bc", "partner", "get", "--bc-id=B1"}, .reply = Reply::ok(R"({"list":[]})")});
  // Partner names fill 60 columns: 60 letters print whole, while 61 become 59 plus "…". The page
  // line here also shows page_size, and an empty list prints the BC Admin notice.
  const std::string sixty(60, 'n');
  runCommandCases(
      {
          {.args = {"bc", "partner", "get", "--bc-id=B1"},
           .out = "P1  " + sixty + "\nP2  " + std::string(59, 'n') + "…\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[{"bc_id":"P1","bc_name":")" + sixty + R"("},{"bc_id":"P2","bc_name":")" +
                              sixty + R"(x"}],
                         "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = {"bc", "partner", "get", "--bc-id=B1"},
           .err = "no partners found (must be BC Admin)\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  runCommandCases({refused({"--bc-id="}, "bc_id is required")}, {.prefix = {"bc", "partner", "get"}});
}

TEST(BcPartnerAdd, BodyChecksDryRunAndOutput) {
  std::vector<std::string> fifty;
  // 51 repeated --asset-ids flags, one over the limit of 50 named in the refusal; that check holds
  // even with --dry-run.
  for (int i = 0; i < 51; ++i) fifty.push_back("--asset-ids=a" + std::to_string(i));
  auto tooMany = with({"--bc-id=B1", "--partner-id=P1", "--dry-run"}, fifty);
  runCommandCases(
      {
          refused({"--bc-id=", "--partner-id=P1", "--dry-run"}, "bc_id is required"),
          refused({"--bc-id=B1", "--partner-id=", "--dry-run"}, "partner_id is required"),
          refused(tooMany, "asset_ids max is 50, got 51"),
      },
      {.prefix = {"bc", "partner", "add"}});

  // Dropping the last flag leaves 50 ids, a0 to a49, which are accepted.
  fifty.pop_back();
  std::string fiftyIDs;
  // Builds the expected array text. i = 0 gives "a0" with no comma, and each later id gets a
  // leading comma, e.g. "a0","a1".
  for (int i = 0; i < 50; ++i) fiftyIDs += (i ? ",\"a" : "\"a") + std::to_string(i) + "\"";
  auto add = [](const std::string& body) { return Sent{.method = "POST", .path = "/bc/partner/add/", .body = body}; };
  runCommandCases({
      // 50 ids pass
      {with({"bc", "partner", "add", "--bc-id=B1", "--partner-id=P1", "--asset-type=ADVERTISER"}, fifty),
       add(R"({"bc_id":"B1","partner_id":"P1","asset_type":"ADVERTISER","asset_ids":[)" + fiftyIDs + "]}"), 0, "{}\n"},
      {.args = {"bc", "partner", "add", "--bc-id=B1", "--partner-id=P&1", "--asset-ids=A1,A2",
                "--advertiser-role=ANALYST", "--dry-run"},
       .out = "{\n  \"bc_id\": \"B1\",\n  \"partner_id\": \"P\\u00261\",\n  \"asset_ids\": [\n    \"A1\",\n    "
              "\"A2\"\n  ],\n"
              "  \"advertiser_role\": \"ANALYST\"\n}\n",
       .err = kBodyBanner},
      {.args = {"bc", "partner", "add", "--bc-id=B1", "--partner-id=P1", "--human"},
       .sent = add(R"({"bc_id":"B1","partner_id":"P1"})"),
       .out = "partner_id=P1 added to bc=B1 (assets=0)\n",
       .err = "OK\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
      // Without `data`, JSON mode has nothing to print.
      {.args = {"bc", "partner", "add", "--bc-id=B1", "--partner-id=P1"},
       .sent = add(R"({"bc_id":"B1","partner_id":"P1"})"),
       .status = 1,
       .err = "Error: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
  });
}

// partner_id is checked even with --dry-run. The three cases below share one prefix: the dry run
// prints the body, human mode prints the removed line and OK, and JSON mode prints the reply
// re-indented.
TEST(BcPartnerDelete, ChecksBeforeDryRunAndOutput) {
  runCommandCases({refused({"--bc-id=B1", "--partner-id=", "--dry-run"}, "partner_id is required")},
                  {.prefix = {"bc", "partner", "delete"}});
  const Sent sent{.method = "POST", .path = "/bc/partner/delete/", .body = R"({"bc_id":"B1","partner_id":"P1"})"};
  runCommandCases(
      {
          {.args = {"--dry-run"}, .out = "{\n  \"bc_id\": \"B1\",\n  \"partner_id\": \"P1\"\n}\n", .err = kBodyBanner},
          {.args = {"--human"}, .sent = sent, .out = "partner_id=P1 removed from bc=B1\n", .err = "OK\n"},
          {.args = {}, .sent = sent, .out = "{\n  \"x\": 1\n}\n"},
      },
      {.prefix = {"bc", "partner", "delete", "--bc-id=B1", "--partner-id=P1"}, .reply = Reply::ok(R"({"x":1})")});
}

// The checks run bc_id, partner_id, asset_type, then share_type, and the query keys come out in
// alphabetical order.
TEST(BcPartnerAssetGet, ChecksQueryAndLayout) {
  const std::vector<std::string> words = {"bc", "partner-asset-get"};
  runCommandCases(
      {
          refused({"--bc-id=", "--partner-id=", "--asset-type=", "--share-type="}, "bc_id is required"),
          refused({"--bc-id=B", "--partner-id=", "--asset-type=", "--share-type="}, "partner_id is required"),
          refused({"--bc-id=B", "--partner-id=P", "--asset-type=", "--share-type="}, "asset_type is required"),
          refused({"--bc-id=B", "--partner-id=P", "--asset-type=ADVERTISER", "--share-type="},
                  "share_type is required"),
      },
      {.prefix = words});
  const std::vector<std::string> args = {"bc", "partner-asset-get", "--bc-id=B", "--partner-id=P", "--asset-type=ADVERTISER",
                                         "--share-type=SHARED"};
  // Positional form: args, the expected request, status 0, stdout, an empty stderr and the reply.
  runCommandCases({
      {with(args, {"--keyword=shop", "--page-size=5"}),
       Sent{.method = "GET",
            .path = "/bc/partner/asset/get/",
            .raw_query = "asset_type=ADVERTISER&bc_id=B&filtering=%7B%22keyword%22%3A%22shop%22%7D&page_size=5&"
                         "partner_id=P&share_type=SHARED"},
       0, "{\n  \"list\": []\n}\n", "", Reply::ok(R"({"list":[]})")},
  });
  // The role column follows asset_type. The ADVERTISER row shows advertiser_role and ignores
  // catalog_role X, and the CATALOG row shows catalog_role. account= comes from
  // advertiser_account_type. Z, which has no name, prints an empty name between two pairs of
  // spaces.
  runCommandCases(
      {
          {.args = args,
           .out = "A1  Shop  type=ADVERTISER role=ADMIN account=AUCTION\nC1  Cat  type=CATALOG role=ADMIN account=\n"
                  "Z    type= role= account=\n",
           .err = "page 1/1 (total=3)\n",
           .reply = Reply::ok(
               R"({"list":[{"asset_id":"A1","asset_name":"Shop","asset_type":"ADVERTISER","advertiser_role":"ADMIN",
                                  "advertiser_account_type":"AUCTION","catalog_role":"X"},
                                 {"asset_id":"C1","asset_name":"Cat","asset_type":"CATALOG","catalog_role":"ADMIN"},
                                 {"asset_id":"Z"}],
                         "page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})")},
          {.args = args,
           .err = "no assets found between this BC and the partner\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
