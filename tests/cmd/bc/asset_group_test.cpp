#include <gtest/gtest.h>

#include "cmd/bc/bc_test_util.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

const std::string kGroupBody =
    R"(--body={"note":{"z":1,"a":2},"members":[{"asset_roles":{"ADVERTISER":"ADVERTISER_ROLE_ADMIN"},"member_id":"m1"}],)"
    R"("bc_id":"B1","asset_group_name":"G","assets":[{"asset_type":"ADVERTISER","asset_id":"a1"}]})";

TEST(BcAssetGroupCreate, DryRunShowsTheMergedBodyAndTheCallSendsTheRecord) {
  ApiEnv env;
  auto r = env.run({"bc", "asset-group", "create", kGroupBody, "--bc-id=B2", "--asset-group-name=", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"asset_group_name\": \"G\",\n  \"assets\": [\n    {\n      \"asset_type\": \"ADVERTISER\",\n"
            "      \"asset_id\": \"a1\"\n    }\n  ],\n  \"bc_id\": \"B2\",\n  \"members\": [\n    {\n      \"asset_roles\": {\n"
            "        \"ADVERTISER\": \"ADVERTISER_ROLE_ADMIN\"\n      },\n      \"member_id\": \"m1\"\n    }\n  ],\n"
            "  \"note\": {\n    \"z\": 1,\n    \"a\": 2\n  }\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/bc/asset_group/create/", Reply::ok(R"({"asset_group_id":"g9"})"));
  r = env.run({"bc", "asset-group", "create", kGroupBody, "--bc-id=B2", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body,
            R"({"bc_id":"B2","asset_group_name":"G","assets":[{"asset_id":"a1","asset_type":"ADVERTISER"}],)"
            R"("members":[{"member_id":"m1","asset_roles":{"ADVERTISER":"ADVERTISER_ROLE_ADMIN"}}]})");
  EXPECT_EQ(r.err, "asset group created: g9\n");
  EXPECT_EQ(r.out, "g9\n");
}

TEST(BcAssetGroupCreate, BodyErrorsStopTheDryRunValidationDoesNot) {
  ApiEnv env;
  auto r = env.run({"bc", "asset-group", "create", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
  runRefusals({"bc", "asset-group", "create"},
                 {
                     {{}, "bc_id is required"},
                     {{"--body=[1]", "--dry-run"}, "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]json.RawMessage"},
                     {{R"(--body={"bc_id":123})", "--dry-run"},
                      "decode merged body: json: cannot unmarshal number into Go struct field AssetGroupCreateRequest.bc_id of type string"},
                     {{R"(--body={"BC_ID":"B","asset_group_name":"G"})"}, "assets is required (at least 1)"},
                     {{R"(--body={"bc_id":"B","asset_group_name":"G","assets":[{"asset_id":"a"},{"asset_type":"X"}]})"},
                      "assets[1].asset_id is empty"},
                     {{R"(--body={"bc_id":"B","asset_group_name":"G","assets":[{"asset_id":"a"}],"members":[]})"},
                      "members is required (at least 1)"},
                     {{R"(--body={"bc_id":"B","asset_group_name":"G","assets":[{"asset_id":"a"}],"members":[{"member_id":""}]})"},
                      "members[0].member_id is empty"},
                     {{"--body={}", "--body-from-file=x.json"}, "--body and --body-from-file are mutually exclusive"},
                 });
}

TEST(BcAssetGroupUpdate, OverridesAndTypedBody) {
  ApiEnv env;
  env.server().on("/bc/asset_group/update/", Reply::ok("{}"));
  auto r = env.run({"bc", "asset-group", "update", "--bc-id=B", "--asset-group-id=g1", "--update-entity=NAME",
                    "--asset-group-name=New", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","asset_group_id":"g1","update_entity":"NAME","asset_group_name":"New"})");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "asset group g1 updated (entity=NAME)\n");

  ApiEnv env2;
  env2.server().on("/bc/asset_group/update/", Reply::ok(R"({"ok":true})"));
  r = env2.run({"bc", "asset-group", "update", R"(--body={"action":"ADD","update_entity":"X","members":[{"member_id":"m"}]})",
                "--bc-id=B", "--asset-group-id=g1", "--update-entity=MEMBER"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"ok\": true\n}\n");
  EXPECT_EQ(env2.server().only().body,
            R"({"bc_id":"B","asset_group_id":"g1","update_entity":"MEMBER","action":"ADD","members":[{"member_id":"m"}]})");

  runRefusals({"bc", "asset-group", "update"},
                 {
                     {{"--bc-id=B", "--asset-group-id=", "--update-entity=NAME"}, "asset_group_id is required"},
                     {{"--bc-id=B", "--asset-group-id=g", "--update-entity="}, "update_entity is required"},
                     {{R"(--body={"assets":[{"asset_id":""}]})", "--bc-id=B", "--asset-group-id=g", "--update-entity=ASSET"},
                      "assets[0].asset_id is empty"},
                     {{R"(--body={"members":[{"member_id":"m","asset_roles":"ADMIN"}]})", "--bc-id=B", "--asset-group-id=g",
                       "--update-entity=MEMBER", "--dry-run"},
                      "decode merged body: json: cannot unmarshal string into Go struct field AssetGroupMember.members.asset_roles of type map[string]string"},
                 });
}

TEST(BcAssetGroupDelete, ChecksBeforeDryRunAndOutput) {
  runRefusals({"bc", "asset-group-delete"},
                 {
                     {{"--bc-id=", "--asset-group-ids=g1"}, "bc_id is required"},
                     {{"--bc-id=B", "--asset-group-ids="}, "asset_group_ids is required (at least 1)"},
                     {{"--bc-id=B", "--asset-group-ids=g1,", "--dry-run"}, "asset_group_ids[1] is empty"},
                 });
  ApiEnv env;
  auto r = env.run({"bc", "asset-group-delete", "--bc-id=B", "--asset-group-ids=g1,g2", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"asset_group_ids\": [\n    \"g1\",\n    \"g2\"\n  ]\n}\n");
  env.server().on("/bc/asset_group/delete/", Reply::ok("{}"));
  r = env.run({"bc", "asset-group-delete", "--bc-id=B", "--asset-group-ids=g1,g2", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","asset_group_ids":["g1","g2"]})");
  EXPECT_EQ(r.err, "OK\n");
  EXPECT_EQ(r.out, "deleted asset groups: [g1 g2] from bc=B\n");
}

TEST(BcAssetGroupReads, QueriesAndLayouts) {
  struct Case {
    std::vector<std::string> args;
    std::string path, query;
  };
  const std::vector<Case> cases = {
      {{"list", "--bc-id=B", "--page-size=-1"}, "/bc/asset_group/list/", "bc_id=B"},
      {{"list", "--bc-id=B", "--keyword=G"}, "/bc/asset_group/list/", "bc_id=B&filtering=%7B%22keyword%22%3A%22G%22%7D"},
      {{"get", "--bc-id=B", "--asset-group-id=g", "--query-entity=ASSET", "--page=1"}, "/bc/asset_group/get/",
       "asset_group_id=g&bc_id=B&page=1&query_entity=ASSET"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok("{}"));
    auto r = env.run(line({"bc", "asset-group"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
  runRefusals({"bc", "asset-group"},
                 {
                     {{"list", "--bc-id="}, "bc_id is required"},
                     {{"get", "--bc-id=B", "--asset-group-id=", "--query-entity=ASSET"}, "asset_group_id is required"},
                     {{"get", "--bc-id=B", "--asset-group-id=g", "--query-entity="}, "query_entity is required"},
                 });
  const std::string paging = R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1})";
  expectLayouts("/bc/asset_group/list/", {"bc", "asset-group", "list", "--bc-id=B"},
                {{R"({"asset_groups":[{"asset_group_id":"g1","asset_group_name":"G"}],)" + paging + "}", "g1  G\n", "page 1/1 (total=1)\n"},
                 {R"({"asset_groups":[],)" + paging + "}", "", "no asset groups found\n"}});
  expectLayouts("/bc/asset_group/get/", {"bc", "asset-group", "get", "--bc-id=B", "--asset-group-id=g1", "--query-entity=MEMBER"},
                {{R"({"asset_group":{"asset_group_id":"g1","asset_group_name":"G","assets":[{"asset_id":"a1","asset_type":"ADVERTISER"}],
                      "members":[{"member_id":"m1","asset_roles":{"Z":"r2","ADVERTISER":"r1"}},{"member_id":"m2"}]},)" + paging + "}",
                  "g1  G\n  asset: a1  ADVERTISER\n  member: m1  roles=map[ADVERTISER:r1 Z:r2]\n  member: m2  roles=map[]\n",
                  "page 1/1 (total=1)\n"},
                 {"{" + paging + "}", "", "no asset group details returned\n"}});
}

}  // namespace QZ_TU
