#include <gtest/gtest.h>

#include "cmd/bc/bc_test_util.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

TEST(BcPartnerGet, QueryAndHumanLayout) {
  ApiEnv env;
  env.server().on("/bc/partner/get/", Reply::ok(R"({"list":[]})"));
  ASSERT_EQ(env.run({"bc", "partner", "get", "--bc-id=B1"}).status, 0);
  EXPECT_EQ(env.server().only().raw_query, "bc_id=B1");
  ApiEnv env2;
  env2.server().on("/bc/partner/get/", Reply::ok(R"({"list":[]})"));
  ASSERT_EQ(env2.run({"bc", "partner", "get", "--bc-id=B1", "--name=Ag", "--page=2"}).status, 0);
  EXPECT_EQ(env2.server().only().q("filtering"), R"({"name":"Ag"})");
  EXPECT_EQ(env2.server().only().q("page"), "2");

  const std::string sixty(60, 'n');
  expectLayouts("/bc/partner/get/", {"bc", "partner", "get", "--bc-id=B1"},
                {
                    {R"({"list":[{"bc_id":"P1","bc_name":")" + sixty + R"("},{"bc_id":"P2","bc_name":")" + sixty + R"(x"}],
                         "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})",
                     "P1  " + sixty + "\nP2  " + std::string(59, 'n') + "…\n", "page 1/1 (total=2, page_size=10)\n"},
                    {R"({"list":[],"page_info":{"page":1}})", "", "no partners found (must be BC Admin)\n"},
                });
  runRefusals({"bc", "partner", "get"}, {{{"--bc-id="}, "bc_id is required"}});
}

TEST(BcPartnerAdd, BodyChecksDryRunAndOutput) {
  std::vector<std::string> fifty;
  for (int i = 0; i < 51; ++i) fifty.push_back("--asset-ids=a" + std::to_string(i));
  auto tooMany = line({"--bc-id=B1", "--partner-id=P1", "--dry-run"}, fifty);
  runRefusals({"bc", "partner", "add"},
                 {
                     {{"--bc-id=", "--partner-id=P1", "--dry-run"}, "bc_id is required"},
                     {{"--bc-id=B1", "--partner-id=", "--dry-run"}, "partner_id is required"},
                     {tooMany, "asset_ids max is 50, got 51"},
                 });

  ApiEnv env;
  env.server().on("/bc/partner/add/", Reply::ok("{}"));
  fifty.pop_back();
  auto r = env.run(line({"bc", "partner", "add", "--bc-id=B1", "--partner-id=P1", "--asset-type=ADVERTISER"}, fifty));
  ASSERT_EQ(r.status, 0) << r.err;  // 50 ids pass
  EXPECT_EQ(r.out, "{}\n");
  EXPECT_TRUE(env.server().only().body.starts_with(R"({"bc_id":"B1","partner_id":"P1","asset_type":"ADVERTISER","asset_ids":["a0","a1",)"));

  r = env.run({"bc", "partner", "add", "--bc-id=B1", "--partner-id=P&1", "--asset-ids=A1,A2", "--advertiser-role=ANALYST", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"bc_id\": \"B1\",\n  \"partner_id\": \"P\\u00261\",\n  \"asset_ids\": [\n    \"A1\",\n    \"A2\"\n  ],\n"
            "  \"advertiser_role\": \"ANALYST\"\n}\n");

  ApiEnv env2;
  env2.server().on("/bc/partner/add/", Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  r = env2.run({"bc", "partner", "add", "--bc-id=B1", "--partner-id=P1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env2.server().only().body, R"({"bc_id":"B1","partner_id":"P1"})");
  EXPECT_EQ(r.err, "OK\n");
  EXPECT_EQ(r.out, "partner_id=P1 added to bc=B1 (assets=0)\n");
  // Without `data`, JSON mode has nothing to print.
  r = env2.run({"bc", "partner", "add", "--bc-id=B1", "--partner-id=P1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
}

TEST(BcPartnerDelete, ChecksBeforeDryRunAndOutput) {
  runRefusals({"bc", "partner", "delete"}, {{{"--bc-id=B1", "--partner-id=", "--dry-run"}, "partner_id is required"}});
  ApiEnv env;
  auto r = env.run({"bc", "partner", "delete", "--bc-id=B1", "--partner-id=P1", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B1\",\n  \"partner_id\": \"P1\"\n}\n");
  env.server().on("/bc/partner/delete/", Reply::ok(R"({"x":1})"));
  r = env.run({"bc", "partner", "delete", "--bc-id=B1", "--partner-id=P1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B1","partner_id":"P1"})");
  EXPECT_EQ(r.err, "OK\n");
  EXPECT_EQ(r.out, "partner_id=P1 removed from bc=B1\n");
  r = env.run({"bc", "partner", "delete", "--bc-id=B1", "--partner-id=P1"});
  EXPECT_EQ(r.out, "{\n  \"x\": 1\n}\n");
}

TEST(BcPartnerAssetGet, ChecksQueryAndLayout) {
  const std::vector<std::string> words = {"bc", "partner-asset-get"};
  runRefusals(words, {
                            {{"--bc-id=", "--partner-id=", "--asset-type=", "--share-type="}, "bc_id is required"},
                            {{"--bc-id=B", "--partner-id=", "--asset-type=", "--share-type="}, "partner_id is required"},
                            {{"--bc-id=B", "--partner-id=P", "--asset-type=", "--share-type="}, "asset_type is required"},
                            {{"--bc-id=B", "--partner-id=P", "--asset-type=ADVERTISER", "--share-type="}, "share_type is required"},
                        });
  const std::vector<std::string> args = {"bc", "partner-asset-get", "--bc-id=B", "--partner-id=P", "--asset-type=ADVERTISER",
                                         "--share-type=SHARED"};
  ApiEnv env;
  env.server().on("/bc/partner/asset/get/", Reply::ok(R"({"list":[]})"));
  ASSERT_EQ(env.run(line(args, {"--keyword=shop", "--page-size=5"})).status, 0);
  EXPECT_EQ(env.server().only().raw_query,
            "asset_type=ADVERTISER&bc_id=B&filtering=%7B%22keyword%22%3A%22shop%22%7D&page_size=5&partner_id=P&share_type=SHARED");
  expectLayouts("/bc/partner/asset/get/", args,
                {
                    {R"({"list":[{"asset_id":"A1","asset_name":"Shop","asset_type":"ADVERTISER","advertiser_role":"ADMIN",
                                  "advertiser_account_type":"AUCTION","catalog_role":"X"},
                                 {"asset_id":"C1","asset_name":"Cat","asset_type":"CATALOG","catalog_role":"ADMIN"},
                                 {"asset_id":"Z"}],
                         "page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})",
                     "A1  Shop  type=ADVERTISER role=ADMIN account=AUCTION\nC1  Cat  type=CATALOG role=ADMIN account=\n"
                     "Z    type= role= account=\n",
                     "page 1/1 (total=3)\n"},
                    {R"({"list":[],"page_info":{"page":1}})", "", "no assets found between this BC and the partner\n"},
                });
}

}  // namespace QZ_TU
