// auvana ad create / update / status-update / material-status-update / appeal.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

std::vector<std::string> ad(const std::string& word, const std::vector<std::string>& args) {
  return cmd({"ad", word}, args);
}

// ---- create -----------------------------------------------------------------------------

TEST(AuvanaAdCreate, DefaultsToDisableAndAddsNoRequestID) {
  ApiEnv env;
  env.server().on("/auvana/ad/create/", Reply::ok(R"({"auvana_ad_id":"A1"})"));
  auto r = env.run(ad("create", {"--body={\"creative_list\":[{\"x\":1}],\"operation_status\":\"ENABLE\",\"adgroup_id\":\"G0\"}"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDisableNote);
  EXPECT_EQ(r.out, "{\n  \"auvana_ad_id\": \"A1\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/auvana/ad/create/");
  EXPECT_EQ(req.body, R"({"adgroup_id":"G0","advertiser_id":"1234567890","creative_list":[{"x":1}],"operation_status":"DISABLE"})");

  r = env.run(ad("create", {"--body={\"creative_list\":[{}]}", "--operation-status=ENABLE", "--adgroup-id=G1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().requests().back().body,
            R"({"adgroup_id":"G1","advertiser_id":"1234567890","creative_list":[{}],"operation_status":"ENABLE"})");
}

TEST(AuvanaAdCreate, DryRunAndBodyChecks) {
  ApiEnv env;
  auto r = env.run(ad("create", {"--body={\"creative_list\":[{}]}", "--adgroup-id=5", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDisableNote + kBanner);
  EXPECT_EQ(r.out, "{\n  \"adgroup_id\": \"5\",\n  \"advertiser_id\": \"1234567890\",\n  \"creative_list\": [\n"
                   "    {}\n  ],\n  \"operation_status\": \"DISABLE\"\n}\n");

  runRefusals(ad("create", {}), {
      {{R"(--body={"creative_list":[{}]})", "--dry-run"}, "missing required fields: [adgroup_id]"},
      {{R"(--body={"adgroup_id":"5","creative_list":[]})", "--dry-run"}, "missing required fields: [creative_list]"},
      {{R"(--body={"adgroup_id":"5","creative_list":{"a":1}})", "--dry-run"}, "creative_list must be a JSON array"},
      {{R"(--body={"adgroup_id":"5","creative_list":"x"})", "--dry-run"}, "creative_list must be a JSON array"},
  }, {.err_before = kDisableNote});
  r = env.run(ad("create", {"--body={}"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.err, kGuard);
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AuvanaAdCreate, HumanModeAndPlatformError) {
  ApiEnv env;
  env.server().on("/auvana/ad/create/",
                  Reply::ok(R"({"auvana_ad_id":"A1","ad_name":"n","operation_status":"DISABLE","adgroup_id":"G1"})"));
  auto r = env.run(ad("create", {"--human", "--body={\"creative_list\":[{}]}", "--adgroup-id=G1", "--operation-status=DISABLE"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "ad created: A1\n");
  EXPECT_EQ(r.out, "A1  n  status=DISABLE  adgroup=G1\n");

  env.server().on("/auvana/ad/create/", Reply::apiError(40002, "Non-Flarix Ads are no longer supported"));
  r = env.run(ad("create", {"--body={\"creative_list\":[{}]}", "--adgroup-id=G1", "--operation-status=DISABLE"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"Non-Flarix Ads are no longer supported\" request_id=rid-1\n");
}

// ---- update -----------------------------------------------------------------------------

TEST(AuvanaAdUpdate, MergesAdIDAndKeepsBodyStatus) {
  ApiEnv env;
  env.server().on("/auvana/ad/update/",
                  Reply::ok(R"({"auvana_ad_id":"9","ad_name":"x","operation_status":"ENABLE","adgroup_id":"G",)"
                            R"("campaign_id":"C","modify_time":"t"})"));
  auto r = env.run(ad("update", {"--body={\"auvana_ad_id\":\"1\",\"ad_name\":\"x\",\"operation_status\":\"ENABLE\"}",
                                 "--auvana-ad-id=9", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "ad updated: 9\n");
  EXPECT_EQ(r.out, "9  x  status=ENABLE  adgroup=G  campaign=C  modify=t\n");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/auvana/ad/update/");
  EXPECT_EQ(req.body, R"({"ad_name":"x","advertiser_id":"1234567890","auvana_ad_id":"9","operation_status":"ENABLE"})");

  r = env.run(ad("update", {"--body={\"ad_name\":\"x\"}", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: missing required fields: [auvana_ad_id]\n");
  r = env.run(ad("update", {"--auvana-ad-id=9", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"9\"\n}\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

// ---- typed writes -----------------------------------------------------------------------

TEST(AuvanaAdTypedWrites, SendRecordsAndPrintHumanLines) {
  struct Case {
    std::string word;
    std::vector<std::string> args;
    std::string path, answer, body, out;
  };
  const Case cases[] = {
      {"status-update", {"--ad-ids=A1,A2", "--operation-status=DISABLE"}, "/auvana/ad/status/update/",
       R"({"auvana_ad_ids":["A1","A2"],"status":"DISABLE"})",
       R"({"advertiser_id":"1234567890","auvana_ad_ids":["A1","A2"],"operation_status":"DISABLE"})",
       "status=DISABLE\nA1\nA2\n"},
      {"material-status-update", {"--ad-id=A", "--material-ids=M1,M2", "--operation-status=DISABLE"},
       "/auvana/ad/material_status/update/",
       R"({"auvana_ad_id":"A","ad_material_ids":["M1","M2"],"operation_status":"DISABLE"})",
       R"({"advertiser_id":"1234567890","auvana_ad_id":"A","ad_material_ids":["M1","M2"],"operation_status":"DISABLE"})",
       "ad=A  status=DISABLE\nM1\nM2\n"},
      {"material-status-update", {"--ad-id=A", "--material-ids=M1", "--operation-status=ENABLE"},
       "/auvana/ad/material_status/update/",
       R"({"auvana_ad_id":"A","ad_material_ids":["M1"],"material_status":"ENABLE","operation_status":"X"})",
       R"({"advertiser_id":"1234567890","auvana_ad_id":"A","ad_material_ids":["M1"],"operation_status":"ENABLE"})",
       "ad=A  status=ENABLE\nM1\n"},
      {"appeal", {"--ad-id=A"}, "/auvana/ad/appeal/", "{}", R"({"advertiser_id":"1234567890","auvana_ad_id":"A"})",
       "appeal submitted for ad=A\n"},
      {"appeal", {"--ad-id=A", "--appeal-reason=not violating policy", "--attachment=https://x/1?a=1&b=2", "--attachment=u2"},
       "/auvana/ad/appeal/", R"({"appeal_id":"P"})",
       R"({"advertiser_id":"1234567890","auvana_ad_id":"A","appeal_reason":"not violating policy",)"
       R"("attachment_list":["https://x/1?a=1\u0026b=2","u2"]})",
       "appeal submitted for ad=A\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.answer));
    auto args = c.args;
    args.push_back("--human");
    auto r = env.run(ad(c.word, args));
    ASSERT_EQ(r.status, 0) << c.word << ": " << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.body, c.body);

    r = env.run(ad(c.word, c.args));  // JSON mode: the answer's data
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 1), "{");
  }
}

TEST(AuvanaAdTypedWrites, DryRunsPrintUncheckedRecordsRealRunsCheckThem) {
  struct Case {
    std::string word;
    std::vector<std::string> args;
    std::string dry, err;
  };
  const Case cases[] = {
      {"status-update", {"--ad-ids=", "--operation-status=DELETE"},
       "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_ids\": [],\n  \"operation_status\": \"DELETE\"\n}\n",
       "Error: auvana_ad_ids is required (max 20)\n"},
      {"status-update", {"--ad-ids=A", "--operation-status="},
       "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_ids\": [\n    \"A\"\n  ],\n  \"operation_status\": \"\"\n}\n",
       "Error: operation_status is required (DISABLE / ENABLE / DELETE)\n"},
      {"material-status-update", {"--ad-id=", "--material-ids=M", "--operation-status=ENABLE"},
       "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"\",\n  \"ad_material_ids\": [\n    \"M\"\n  ],\n"
       "  \"operation_status\": \"ENABLE\"\n}\n",
       "Error: auvana_ad_id is required\n"},
      {"material-status-update", {"--ad-id=A", "--material-ids=", "--operation-status=ENABLE"},
       "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"A\",\n  \"ad_material_ids\": [],\n"
       "  \"operation_status\": \"ENABLE\"\n}\n",
       "Error: ad_material_ids is required (max 20)\n"},
      {"material-status-update", {"--ad-id=A", "--material-ids=M", "--operation-status="},
       "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"A\",\n  \"ad_material_ids\": [\n    \"M\"\n  ],\n"
       "  \"operation_status\": \"\"\n}\n",
       "Error: operation_status is required (DISABLE / ENABLE)\n"},
      {"appeal", {"--ad-id="}, "{\n  \"advertiser_id\": \"1234567890\",\n  \"auvana_ad_id\": \"\"\n}\n",
       "Error: auvana_ad_id is required\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto args = c.args;
    args.push_back("--dry-run");
    auto r = env.run(ad(c.word, args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBanner);
    EXPECT_EQ(r.out, c.dry);
    r = env.run(ad(c.word, c.args));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(AuvanaAdTypedWrites, AppealAnswerMustBeAnObject) {
  ApiEnv env;
  env.server().on("/auvana/ad/appeal/", Reply::ok("[1]"));
  auto r = env.run(ad("appeal", {"--ad-id=A"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

}  // namespace QZ_TU
