/*
 * Runs bc asset-group create, update, list and get, and the separate bc asset-group-delete,
 * through the shared runner. Write commands merge a --body JSON object with flags, decode the
 * result into a request record, validate it and send it, while --dry-run prints the merged body
 * instead. Parse and decode errors stop a dry run, but the create field checks do not. Read
 * commands turn flags into a percent-encoded query, and their --human layouts send paging lines
 * and empty-result notes to stderr.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Keys are out of order and note is not part of the record. The dry run keeps note and sorts
// top-level keys but leaves nested keys as given (z before a, asset_type before asset_id). The
// sent body drops note and uses record order throughout.
const std::string kGroupBody =
    R"(--body={"note":{"z":1,"a":2},"members":[{"asset_roles":{"ADVERTISER":"ADVERTISER_ROLE_ADMIN"},"member_id":"m1"}],)"
    R"("bc_id":"B1","asset_group_name":"G","assets":[{"asset_type":"ADVERTISER","asset_id":"a1"}]})";

TEST(BcAssetGroupCreate, DryRunShowsTheMergedBodyAndTheCallSendsTheRecord) {
  // The empty --asset-group-name= leaves the body's G in place, while --bc-id=B2 replaces B1.
  runCommandCases({
      {.args = {"bc", "asset-group", "create", kGroupBody, "--bc-id=B2", "--asset-group-name=", "--dry-run"},
       .out = "{\n  \"asset_group_name\": \"G\",\n  \"assets\": [\n    {\n      \"asset_type\": \"ADVERTISER\",\n"
              "      \"asset_id\": \"a1\"\n    }\n  ],\n  \"bc_id\": \"B2\",\n  \"members\": [\n    {\n      "
              "\"asset_roles\": {\n"
              "        \"ADVERTISER\": \"ADVERTISER_ROLE_ADMIN\"\n      },\n      \"member_id\": \"m1\"\n    }\n  ],\n"
              "  \"note\": {\n    \"z\": 1,\n    \"a\": 2\n  }\n}\n",
       .err = kBodyBanner},
      {.args = {"bc", "asset-group", "create", kGroupBody, "--bc-id=B2", "--human"},
       .sent =
           Sent{.method = "POST",
                .path = "/bc/asset_group/create/",
                .body =
                    R"({"bc_id":"B2","asset_group_name":"G","assets":[{"asset_id":"a1","asset_type":"ADVERTISER"}],)"
                    R"("members":[{"member_id":"m1","asset_roles":{"ADVERTISER":"ADVERTISER_ROLE_ADMIN"}}]})"},
       .out = "g9\n",
       .err = "asset group created: g9\n",
       .reply = Reply::ok(R"({"asset_group_id":"g9"})")},
  });
}

// With no body and no flags, the dry run prints {} without checking anything.
TEST(BcAssetGroupCreate, BodyErrorsStopTheDryRunValidationDoesNot) {
  runCommandCases({{.args = {"bc", "asset-group", "create"}, .out = "{}\n", .err = kBodyBanner}},
                  {.suffix = {"--dry-run"}});
  // BC_ID is accepted as bc_id, so the next failure is assets. Indexes are zero-based: assets[1]
  // is the second asset, which lacks asset_id, while the missing asset_type on the first asset is
  // allowed. members:[] counts as missing.
  runCommandCases(
      {
          refused({}, "bc_id is required"),
          refused({"--body=[1]", "--dry-run"},
                  "body is not a JSON object: json: cannot unmarshal array into Go value of type "
                  "map[string]json.RawMessage"),
          refused({R"(--body={"bc_id":123})", "--dry-run"},
                  "decode merged body: json: cannot unmarshal number into Go struct field "
                  "AssetGroupCreateRequest.bc_id of type string"),
          refused({R"(--body={"BC_ID":"B","asset_group_name":"G"})"}, "assets is required (at least 1)"),
          refused({R"(--body={"bc_id":"B","asset_group_name":"G","assets":[{"asset_id":"a"},{"asset_type":"X"}]})"},
                  "assets[1].asset_id is empty"),
          refused({R"(--body={"bc_id":"B","asset_group_name":"G","assets":[{"asset_id":"a"}],"members":[]})"},
                  "members is required (at least 1)"),
          refused(
              {R"(--body={"bc_id":"B","asset_group_name":"G","assets":[{"asset_id":"a"}],"members":[{"member_id":""}]})"},
              "members[0].member_id is empty"),
          refused({"--body={}", "--body-from-file=x.json"}, "--body and --body-from-file are mutually exclusive"),
      },
      {.prefix = {"bc", "asset-group", "create"}});
}

// Flags fill bc_id, asset_group_id and update_entity, overriding the body's X with MEMBER.
// Body-only keys follow in record order, action before members.
TEST(BcAssetGroupUpdate, OverridesAndTypedBody) {
  auto sent = [](const std::string& body) {
    return Sent{.method = "POST", .path = "/bc/asset_group/update/", .body = body};
  };
  // No reply is given, so the human case expects only the stderr note.
  runCommandCases({
      {.args = {"bc", "asset-group", "update", "--bc-id=B", "--asset-group-id=g1", "--update-entity=NAME",
                "--asset-group-name=New", "--human"},
       .sent = sent(R"({"bc_id":"B","asset_group_id":"g1","update_entity":"NAME","asset_group_name":"New"})"),
       .err = "asset group g1 updated (entity=NAME)\n"},
      {.args = {"bc", "asset-group", "update",
                R"(--body={"action":"ADD","update_entity":"X","members":[{"member_id":"m"}]})", "--bc-id=B",
                "--asset-group-id=g1", "--update-entity=MEMBER"},
       .sent = sent(
           R"({"bc_id":"B","asset_group_id":"g1","update_entity":"MEMBER","action":"ADD","members":[{"member_id":"m"}]})"),
       .out = "{\n  \"ok\": true\n}\n",
       .reply = Reply::ok(R"({"ok":true})")},
  });
  // An empty asset_id is refused, and a wrongly typed asset_roles fails decoding even under
  // --dry-run.
  runCommandCases(
      {
          refused({"--bc-id=B", "--asset-group-id=", "--update-entity=NAME"}, "asset_group_id is required"),
          refused({"--bc-id=B", "--asset-group-id=g", "--update-entity="}, "update_entity is required"),
          refused(
              {R"(--body={"assets":[{"asset_id":""}]})", "--bc-id=B", "--asset-group-id=g", "--update-entity=ASSET"},
              "assets[0].asset_id is empty"),
          refused({R"(--body={"members":[{"member_id":"m","asset_roles":"ADMIN"}]})", "--bc-id=B", "--asset-group-id=g",
                   "--update-entity=MEMBER", "--dry-run"},
                  "decode merged body: json: cannot unmarshal string into Go struct field "
                  "AssetGroupMember.members.asset_roles of type map[string]string"),
      },
      {.prefix = {"bc", "asset-group", "update"}});
}

// The checks run before the dry run. The trailing comma in g1, yields an empty second id, reported
// as index 1.
TEST(BcAssetGroupDelete, ChecksBeforeDryRunAndOutput) {
  runCommandCases(
      {
          refused({"--bc-id=", "--asset-group-ids=g1"}, "bc_id is required"),
          refused({"--bc-id=B", "--asset-group-ids="}, "asset_group_ids is required (at least 1)"),
          refused({"--bc-id=B", "--asset-group-ids=g1,", "--dry-run"}, "asset_group_ids[1] is empty"),
      },
      {.prefix = {"bc", "asset-group-delete"}});
  // The dry-run body is in record order. The human call prints its summary on stdout and OK on
  // stderr.
  runCommandCases({
      {.args = {"bc", "asset-group-delete", "--bc-id=B", "--asset-group-ids=g1,g2", "--dry-run"},
       .out = "{\n  \"bc_id\": \"B\",\n  \"asset_group_ids\": [\n    \"g1\",\n    \"g2\"\n  ]\n}\n",
       .err = kBodyBanner},
      {.args = {"bc", "asset-group-delete", "--bc-id=B", "--asset-group-ids=g1,g2", "--human"},
       .sent = Sent{.method = "POST",
                    .path = "/bc/asset_group/delete/",
                    .body = R"({"bc_id":"B","asset_group_ids":["g1","g2"]})"},
       .out = "deleted asset groups: [g1 g2] from bc=B\n",
       .err = "OK\n"},
  });
}

// --page-size=-1 is left out. --keyword goes inside the filtering JSON, and raw_query keys come
// out alphabetically.
TEST(BcAssetGroupReads, QueriesAndLayouts) {
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = query};
  };
  runCommandCases(
      {
          {{"list", "--bc-id=B", "--page-size=-1"}, get("/bc/asset_group/list/", "bc_id=B"), 0, "{}\n"},
          {{"list", "--bc-id=B", "--keyword=G"},
           get("/bc/asset_group/list/", "bc_id=B&filtering=%7B%22keyword%22%3A%22G%22%7D"),
           0,
           "{}\n"},
          {{"get", "--bc-id=B", "--asset-group-id=g", "--query-entity=ASSET", "--page=1"},
           get("/bc/asset_group/get/", "asset_group_id=g&bc_id=B&page=1&query_entity=ASSET"),
           0,
           "{}\n"},
      },
      {.prefix = {"bc", "asset-group"}});
  // Empty required values are refused before any request.
  runCommandCases(
      {
          refused({"list", "--bc-id="}, "bc_id is required"),
          refused({"get", "--bc-id=B", "--asset-group-id=", "--query-entity=ASSET"}, "asset_group_id is required"),
          refused({"get", "--bc-id=B", "--asset-group-id=g", "--query-entity="}, "query_entity is required"),
      },
      {.prefix = {"bc", "asset-group"}});
  // The page_info fragment spliced into each human reply below.
  const std::string paging = R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1})";
  const std::vector<std::string> list = {"bc", "asset-group", "list", "--bc-id=B"};
  // Asks for the MEMBER view of group g1.
  const std::vector<std::string> get1 = {"bc",        "asset-group",         "get",
                                         "--bc-id=B", "--asset-group-id=g1", "--query-entity=MEMBER"};
  // The list paging line has no page_size. Member roles print with keys sorted (ADVERTISER before
  // Z, despite the reply order), and a member without roles prints map[].
  runCommandCases(
      {
          {.args = list,
           .out = "g1  G\n",
           .err = "page 1/1 (total=1)\n",
           .reply = Reply::ok(R"({"asset_groups":[{"asset_group_id":"g1","asset_group_name":"G"}],)" + paging + "}")},
          {.args = list, .err = "no asset groups found\n", .reply = Reply::ok(R"({"asset_groups":[],)" + paging + "}")},
          {.args = get1,
           .out = "g1  G\n  asset: a1  ADVERTISER\n  member: m1  roles=map[ADVERTISER:r1 Z:r2]\n  member: m2  "
                  "roles=map[]\n",
           .err = "page 1/1 (total=1)\n",
           .reply = Reply::ok(
               R"({"asset_group":{"asset_group_id":"g1","asset_group_name":"G","assets":[{"asset_id":"a1","asset_type":"ADVERTISER"}],
                      "members":[{"member_id":"m1","asset_roles":{"Z":"r2","ADVERTISER":"r1"}},{"member_id":"m2"}]},)" +
               paging + "}")},
          {.args = get1, .err = "no asset group details returned\n", .reply = Reply::ok("{" + paging + "}")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
