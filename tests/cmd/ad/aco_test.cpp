#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> args(std::vector<std::string> head, const std::vector<std::string>& extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";

// ---- get ------------------------------------------------------------------------------------

TEST(AdACOGet, JsonModeSendsIDsAsJSONArrays) {
  ApiEnv env;
  env.server().on("/ad/aco/get/", Reply::ok(R"({"list":[{"adgroup_id":"G1","x":true}]})"));
  auto r = env.run({"ad", "aco", "get", "--adgroup-ids=G1,G2", "--exclude-field-types-in-response", "NULL_FIELD"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"list\": [\n    {\n      \"adgroup_id\": \"G1\",\n      \"x\": true\n    }\n  ]\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("adgroup_ids"), R"(["G1","G2"])");
  EXPECT_EQ(req.q("exclude_field_types_in_response"), R"(["NULL_FIELD"])");
}

TEST(AdACOGet, SendsAllIDsWithoutLimitAndLeavesOutEmptyExclusions) {
  ApiEnv env;
  env.server().on("/ad/aco/get/", Reply::ok(R"({"list":[]})"));
  std::string ids;
  for (int i = 0; i < 101; ++i) ids += (i ? "," : "") + std::to_string(i);
  auto r = env.run({"ad", "aco", "get", "--adgroup-ids", ids});
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().only();
  const std::string sent = req.q("adgroup_ids");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), ','), 100);
  EXPECT_EQ(sent.substr(sent.size() - 6), R"("100"])");
  EXPECT_FALSE(req.hasQuery("exclude_field_types_in_response"));
}

TEST(AdACOGet, HumanLayoutCountsMaterials) {
  ApiEnv env;
  env.server().on("/ad/aco/get/", Reply::ok(R"({"list":[{"adgroup_id":"G1",
      "media_info_list":[{"material_id":"m1"},{"material_id":"m2"}],"title_list":[{"title":"t"}],
      "call_to_action_list":[],"page_list":[{"page_id":"p"}],"card_list":[{"card_id":"c1"},{"card_id":"c2"},{"card_id":"c3"}]},
      {"adgroup_id":"G2"}]})"));
  auto r = env.run({"ad", "aco", "get", "--adgroup-ids=G1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "adgroup=G1  media=2  titles=1  ctas=0  pages=1  cards=3\n"
            "adgroup=G2  media=0  titles=0  ctas=0  pages=0  cards=0\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/ad/aco/get/", Reply::ok(R"({"list":[]})"));
  r = env.run({"ad", "aco", "get", "--adgroup-ids=G1", "--human"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no ACO materials found\n");
}

TEST(AdACOGet, EmptyIDsAndPlatformErrors) {
  ApiEnv env;
  auto r = env.run({"ad", "aco", "get", "--adgroup-ids="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: adgroup_ids is required (1-100)\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/ad/aco/get/", Reply::apiError(40100, "adgroup not found"));
  r = env.run({"ad", "aco", "get", "--adgroup-ids=G1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"adgroup not found\" request_id=rid-1\n");
}

// ---- create / update --------------------------------------------------------------------------

TEST(AdACOCreate, FlagAndResolvedAdvertiserWinOverTheBody) {
  ApiEnv env;
  env.server().on("/ad/aco/create/", Reply::ok(R"({"adgroup_id":"B","echo":1})"));
  auto r = env.run({"ad", "aco", "create", "--body", R"({"adgroup_id":"A","advertiser_id":"9","media_info_list":[{}]})",
                    "--adgroup-id", "B"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"B\",\n  \"echo\": 1\n}\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/ad/aco/create/");
  EXPECT_EQ(req.body, R"({"adgroup_id":"B","advertiser_id":"1234567890","media_info_list":[{}]})");
}

TEST(AdACOWrite, RequiredKeysDifferBetweenCreateAndUpdate) {
  const std::string body = R"({"adgroup_id":"A","media_info_list":[]})";
  for (const bool dry : {false, true}) {
    ApiEnv env;
    std::vector<std::string> a = {"ad", "aco", "create", "--body", body};
    if (dry) a.push_back("--dry-run");
    auto r = env.run(a);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: missing required fields: [media_info_list]\n");
    EXPECT_TRUE(env.server().requests().empty());
  }
  ApiEnv env;
  env.server().on("/ad/aco/update/", Reply::ok(R"({"adgroup_id":"A"})"));
  auto r = env.run({"ad", "aco", "update", "--body", body});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().path, "/ad/aco/update/");

  r = env.run({"ad", "aco", "update"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: missing required fields: [adgroup_id]\n");
}

TEST(AdACOWrite, DryRunPrintsTheMergedBody) {
  ApiEnv env;
  auto r = env.run({"ad", "aco", "update", "--adgroup-id=G", "--body", R"({"patch_update":true,"z":"<&>"})", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out,
            "{\n  \"adgroup_id\": \"G\",\n  \"advertiser_id\": \"1234567890\",\n  \"patch_update\": true,\n"
            "  \"z\": \"\\u003c\\u0026\\u003e\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AdACOWrite, HumanModeAddsTheMockNoteAndStillPrintsTheEcho) {
  struct Case {
    std::string cmd, note;
  };
  const std::vector<Case> cases = {
      {"create", "ACO ad create call accepted (response is a MOCK; call 'qzcli ad aco get' in 2-3s for real data)\n"},
      {"update", "ACO update call accepted (response is a MOCK; call 'qzcli ad aco get' in 2-3s for real data)\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/ad/aco/" + c.cmd + "/", Reply::ok(R"({"adgroup_id":"G"})"));
    auto r = env.run({"ad", "aco", c.cmd, "--human", "--adgroup-id=G", "--body", R"({"media_info_list":[1]})"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.note);
    EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"G\"\n}\n");
  }
}

TEST(AdACOWrite, DecodeFailureSuppressesNoteAndOutput) {
  ApiEnv env;
  env.server().on("/ad/aco/create/", Reply::ok(R"({"adgroup_id":5})"));
  auto r = env.run({"ad", "aco", "create", "--human", "--adgroup-id=G", "--body", R"({"media_info_list":[1]})"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

TEST(AdACOWrite, PlatformError) {
  ApiEnv env;
  env.server().on("/ad/aco/update/", Reply::apiError(40002, "invalid"));
  auto r = env.run({"ad", "aco", "update", "--adgroup-id=G"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"invalid\" request_id=rid-1\n");
}

// ---- material-status update -------------------------------------------------------------------

const std::vector<std::string> kStatus = {"ad", "aco", "material-status", "update"};

TEST(AdACOMaterialStatusUpdate, SendsTheStatusUnchanged) {
  ApiEnv env;
  env.server().on("/ad/aco/material_status/update/",
                  Reply::ok(R"({"ad_group_id":"G","material_ids":["m1"],"material_status":"PAUSE"})"));
  auto r = env.run(args(kStatus, {"--ad-group-id=G", "--material-ids=m1", "--material-status=PAUSE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"ad_group_id\": \"G\",\n  \"material_ids\": [\n    \"m1\"\n  ],\n  \"material_status\": \"PAUSE\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"advertiser_id":"1234567890","ad_group_id":"G","material_ids":["m1"],"material_status":"PAUSE"})");
}

TEST(AdACOMaterialStatusUpdate, HumanLineGoesToStderrOnly) {
  ApiEnv env;
  env.server().on("/ad/aco/material_status/update/",
                  Reply::ok(R"({"ad_group_id":"G","material_ids":["m1","m2"],"material_status":"DISABLE"})"));
  auto r = env.run(args(kStatus, {"--human", "--ad-group-id=G", "--material-ids=m1,m2", "--material-status=DISABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ad_group_id=G  material_ids=[m1 m2]  status=DISABLE\n");
}

TEST(AdACOMaterialStatusUpdate, DryRunPrintsAllKeysUnchecked) {
  ApiEnv env;
  auto r = env.run(args(kStatus, {"--ad-group-id=", "--material-ids=m1", "--material-status=ENABLE", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"ad_group_id\": \"\",\n  \"material_ids\": [\n"
                   "    \"m1\"\n  ],\n  \"material_status\": \"ENABLE\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AdACOMaterialStatusUpdate, EmptyValuesFailInOrder) {
  runRefusals(kStatus, {
      {{"--ad-group-id=", "--material-ids=", "--material-status="}, "ad_group_id is required"},
      {{"--ad-group-id=G", "--material-ids=", "--material-status="}, "material_ids is required"},
      {{"--ad-group-id=G", "--material-ids=m", "--material-status="},
       "material_status is required (ENABLE or DISABLE)"},
  });
  ApiEnv env;
  auto r = env.run(args(kStatus, {"--ad-group-id=G", "--material-ids=m"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("material-status"), std::string::npos) << r.err;
}

}  // namespace QZ_TU
