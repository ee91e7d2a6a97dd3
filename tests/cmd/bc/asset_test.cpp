#include <gtest/gtest.h>

#include "cmd/bc/bc_test_util.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

TEST(BcAssetQueries, QueriesFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string path, query;
  };
  const std::vector<Case> cases = {
      {{"asset", "get", "--bc-id=B", "--asset-type=ADVERTISER"}, "/bc/asset/get/", "asset_type=ADVERTISER&bc_id=B"},
      {{"asset", "get", "--bc-id=B", "--asset-type=ADVERTISER", "--keyword=k", "--page=-3", "--page-size=0"},
       "/bc/asset/get/", "asset_type=ADVERTISER&bc_id=B&filtering=%7B%22keyword%22%3A%22k%22%7D"},
      {{"asset", "get", "--bc-id=B", "--asset-type=LEAD", "--user-email=e", "--user-id=u"}, "/bc/asset/get/",
       "asset_type=LEAD&bc_id=B&filtering=%7B%22user_id%22%3A%22u%22%2C%22user_email%22%3A%22e%22%7D"},
      {{"asset", "admin", "get", "--bc-id=B", "--asset-type=ADVERTISER", "--relation-status=BOUND", "--page=2"},
       "/bc/asset/admin/get/", "asset_type=ADVERTISER&bc_id=B&filtering=%7B%22relation_status%22%3A%22BOUND%22%7D&page=2"},
      {{"asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=A", "--asset-type=QZ_ACCOUNT", "--page-size=50"},
       "/bc/asset/advertiser/assigned/", "asset_id=A&asset_type=QZ_ACCOUNT&bc_id=B&page_size=50"},
      {{"asset-partner-get", "--bc-id=B", "--asset-type=CATALOG", "--asset-id=A", "--keyword=p"}, "/bc/asset/partner/get/",
       "asset_id=A&asset_type=CATALOG&bc_id=B&filtering=%7B%22keyword%22%3A%22p%22%7D"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(R"({"list":[]})"));
    auto r = env.run(line({"bc"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.raw_query, c.query);
  }
}

TEST(BcAssetQueries, ChecksInOrder) {
  runRefusals({"bc"}, {
                             {{"asset", "get", "--bc-id=", "--asset-type="}, "bc_id is required"},
                             {{"asset", "get", "--bc-id=B", "--asset-type="}, "asset_type is required"},
                             {{"asset", "admin", "get", "--bc-id=B", "--asset-type="}, "asset_type is required"},
                             {{"asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=", "--asset-type="}, "asset_id is required"},
                             {{"asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=A", "--asset-type="}, "asset_type is required"},
                             {{"asset-partner-get", "--bc-id=B", "--asset-type=", "--asset-id="}, "asset_type is required"},
                             {{"asset-partner-get", "--bc-id=B", "--asset-type=T", "--asset-id="}, "asset_id is required"},
                         });
}

TEST(BcAssetQueries, HumanLayouts) {
  const std::string paging = R"("page_info":{"page":2,"page_size":10,"total_number":12,"total_page":2})";
  expectLayouts("/bc/asset/get/", {"bc", "asset", "get", "--bc-id=B", "--asset-type=ADVERTISER"},
                {{R"({"list":[{"asset_id":"A1","asset_type":"ADVERTISER","asset_name":"Shop","owner_bc_name":"Own",
                               "qz_account_roles":["R"],"is_business_verified":true},{"asset_id":"A2"}],)" + paging + "}",
                  "A1  ADVERTISER  Shop  owner=Own\nA2      owner=\n", "page 2/2 (total=12)\n"},
                 {R"({"list":[],)" + paging + "}", "", "no assets\n"}});
  expectLayouts("/bc/asset/admin/get/", {"bc", "asset", "admin", "get", "--bc-id=B", "--asset-type=ADVERTISER"},
                {{R"({"list":[{"asset_id":"A1","asset_type":"ADVERTISER","asset_name":"Shop","relation_type":"OWNER_BC",
                               "relation_status":"BOUND","advertiser_status":"STATUS_ENABLE"}]})",
                  "A1  ADVERTISER  Shop  rel=OWNER_BC/BOUND  status=STATUS_ENABLE\n", ""},
                 {R"({"list":[],)" + paging + "}", "", "no assets\n"}});
  expectLayouts("/bc/asset/advertiser/assigned/",
                {"bc", "asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=A", "--asset-type=QZ_ACCOUNT"},
                {{R"({"list":[{"advertiser_id":"1","advertiser_name":"Ads"}],)" + paging + "}", "1  Ads\n", "page 2/2 (total=12)\n"},
                 {R"({"list":[]})", "", "no linked ad accounts\n"}});
  expectLayouts("/bc/asset/partner/get/", {"bc", "asset-partner-get", "--bc-id=B", "--asset-type=T", "--asset-id=A"},
                {{R"({"list":[{"bc_id":"P1","bc_name":"Partner"}]})", "P1  Partner\n", ""},
                 {R"({"list":[]})", "", "no partners found for this asset\n"}});
}

TEST(BcAssetAccountAuthorization, ThreeStateFlagAndUncheckedDryRun) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"--bc-id=B&1"}, "{\n  \"bc_id\": \"B\\u00261\"\n}\n"},
      {{"--bc-id=B", "--is-ads-only-mode=false"}, "{\n  \"bc_id\": \"B\",\n  \"is_ads_only_mode\": false\n}\n"},
      {{"--bc-id=", "--is-ads-only-mode"}, "{\n  \"bc_id\": \"\",\n  \"is_ads_only_mode\": true\n}\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(line(line({"bc", "asset", "account", "authorization", "--dry-run"}, c.args), {}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBodyBanner);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
  runRefusals({"bc", "asset", "account", "authorization"}, {{{"--bc-id="}, "bc_id is required"}});
  expectLayouts("/bc/asset/account/authorization/", {"bc", "asset", "account", "authorization", "--bc-id=B"},
                {{R"({"bc_auth_qr_code":"https://x.test/auth?c=1"})", "https://x.test/auth?c=1\n", ""}, {"{}", "\n", ""}});
  ApiEnv env;
  env.server().on("/bc/asset/account/authorization/", Reply::ok("{}"));
  ASSERT_EQ(env.run({"bc", "asset", "account", "authorization", "--bc-id=B", "--is-ads-only-mode=true"}).status, 0);
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","is_ads_only_mode":true})");
}

TEST(BcAssetAdminDelete, ChecksDryRunAndOutput) {
  runRefusals({"bc", "asset-admin-delete"},
                 {
                     {{"--bc-id=", "--asset-id=A", "--asset-type=LEAD"}, "bc_id is required"},
                     {{"--bc-id=B", "--asset-id=", "--asset-type=LEAD"}, "asset_ids is required (at least 1)"},
                     {{"--bc-id=B", "--asset-id=A1,,A3", "--asset-type=LEAD"}, "asset_ids[1] is empty"},
                     {{"--bc-id=B", "--asset-id=A1", "--asset-type="}, "asset_type is required"},
                 });
  ApiEnv env;
  auto r = env.run({"bc", "asset-admin-delete", "--bc-id=B", "--asset-id=A1,,A3", "--asset-type=LEAD", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"asset_ids\": [\n    \"A1\",\n    \"\",\n    \"A3\"\n  ],\n  \"asset_type\": \"LEAD\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
  env.server().on("/bc/asset/admin/delete/", Reply::ok("{}"));
  r = env.run({"bc", "asset-admin-delete", "--bc-id=B", "--asset-id=A1", "--asset-type=LEAD", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","asset_ids":["A1"],"asset_type":"LEAD"})");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "deleted 1 LEAD asset(s) from BC B\n");
}

TEST(BcAssetAdvertiserLinks, LocalRequiredAdvertiserFlag) {
  struct Case {
    std::vector<std::string> args;
    std::string path, body, out;
  };
  const std::vector<Case> cases = {
      {{"assign", "--bc-id=B", "--asset-id=Q1", "--advertiser-id=A1"}, "/bc/asset/advertiser/assign/",
       R"({"bc_id":"B","asset_id":"Q1","advertiser_id":"A1"})", "linked asset Q1 -> advertiser A1\n"},
      {{"--advertiser-id=A2", "assign", "--bc-id=B", "--asset-id=Q1", "--asset-type=QZ_ACCOUNT"}, "/bc/asset/advertiser/assign/",
       R"({"bc_id":"B","asset_type":"QZ_ACCOUNT","asset_id":"Q1","advertiser_id":"A2"})", "linked asset Q1 -> advertiser A2\n"},
      {{"unassign", "--bc-id=B", "--asset-id=Q1", "--asset-type=QZ_ACCOUNT", "--advertiser-id=A1"}, "/bc/asset/advertiser/unassign/",
       R"({"bc_id":"B","asset_id":"Q1","asset_type":"QZ_ACCOUNT","advertiser_id":"A1"})", "unlinked asset Q1 from advertiser A1\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok("{}"));
    auto r = env.run(line(line({"bc", "asset", "advertiser"}, c.args), {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().body, c.body);
    EXPECT_EQ(r.err, "OK\n");
    EXPECT_EQ(r.out, c.out);
  }
  // The environment's advertiser id never stands in for the required flag.
  runRefusals({"bc", "asset", "advertiser"},
                 {
                     {{"assign", "--bc-id=B", "--asset-id=Q1"}, "required flag(s) \"advertiser-id\" not set"},
                     {{"assign", "--bc-id=B", "--asset-id=", "--advertiser-id=A1", "--dry-run"}, "asset_id is required"},
                     {{"assign", "--bc-id=B", "--asset-id=Q", "--advertiser-id="}, "advertiser_id is required"},
                     {{"unassign", "--bc-id=B", "--asset-id=Q", "--asset-type=", "--advertiser-id=A1"}, "asset_type is required"},
                 });
  ApiEnv env;
  auto r = env.run({"bc", "asset", "advertiser", "unassign", "--bc-id=B", "--asset-id=Q<1", "--asset-type=T", "--advertiser-id=A1", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"asset_id\": \"Q\\u003c1\",\n  \"asset_type\": \"T\",\n  \"advertiser_id\": \"A1\"\n}\n");
}

}  // namespace QZ_TU
