#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> args(std::vector<std::string> head, const std::vector<std::string>& extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

// ---- get --------------------------------------------------------------------------------------

TEST(AdgroupGet, JsonModeSendsOnlyTheAdvertiserByDefault) {
  ApiEnv env;
  env.server().on("/adgroup/get/", Reply::ok(R"({"list":[{"adgroup_id":"1","budget":1e2}]})"));
  auto r = env.run({"adgroup", "get"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"list\": [\n    {\n      \"adgroup_id\": \"1\",\n      \"budget\": 1e2\n    }\n  ]\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/adgroup/get/");
  EXPECT_EQ(req.raw_query, std::string("advertiser_id=") + kTestAdvertiser);
}

TEST(AdgroupGet, QueryFromFlags) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<std::pair<std::string, std::string>> want;  // "" = absent
  };
  const std::vector<Case> cases = {
      {{"--split-test-enabled=false"}, {{"filtering", R"({"split_test_enabled":false})"}}},
      {{"--split-test-enabled"}, {{"filtering", R"({"split_test_enabled":true})"}}},
      {{"--adgroup-name", "a&b", "--campaign-automation-type", "MANUAL", "--billing-events=CPC,OCPM"},
       {{"filtering", R"({"campaign_automation_type":"MANUAL","adgroup_name":"a\u0026b","billing_events":["CPC","OCPM"]})"}}},
      {{"--page=-3", "--page-size=5000"}, {{"page", ""}, {"page_size", "5000"}, {"filtering", ""}}},
      {{"--fields=adgroup_id,budget"}, {{"fields", R"(["adgroup_id","budget"])"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/adgroup/get/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(args({"adgroup", "get"}, c.flags));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(AdgroupGet, HumanLayoutPadsWithoutCuttingAndUsesG) {
  ApiEnv env;
  env.server().on("/adgroup/get/", Reply::ok(R"({"list":[
    {"adgroup_id":"1","adgroup_name":"short","campaign_id":"c","operation_status":"ENABLE","secondary_status":"OK",
     "budget":1500.5,"promotion_type":"WEBSITE","optimization_goal":"CLICK"},
    {"adgroup_id":"2","adgroup_name":"a name of exactly forty-five characters long!","campaign_id":"c",
     "operation_status":"DISABLE","secondary_status":"X","budget":2000000}],
    "page_info":{"page":2,"page_size":2,"total_number":5,"total_page":3}})"));
  auto r = env.run({"adgroup", "get", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "1  short                           campaign=c  status=ENABLE/OK  budget=1500.5  promo=WEBSITE  goal=CLICK\n"
            "2  a name of exactly forty-five characters long!  campaign=c  status=DISABLE/X  budget=2e+06  promo=  goal=\n");
  EXPECT_EQ(r.err, "page 2/3 (total=5, page_size=2)\n");

  env.server().on("/adgroup/get/", Reply::ok(R"({"list":[],"page_info":{"page":1}})"));
  r = env.run({"adgroup", "get", "--human"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no ad groups returned\n");
}

TEST(AdgroupGet, PlatformAndDecodeErrors) {
  ApiEnv env;
  env.server().on("/adgroup/get/", Reply::apiError(40001, "bad filtering"));
  auto r = env.run({"adgroup", "get"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"bad filtering\" request_id=rid-1\n");

  env.server().on("/adgroup/get/", Reply::ok(R"({"list":[{"budget":"10"}]})"));
  r = env.run({"adgroup", "get"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

// ---- review-info ------------------------------------------------------------------------------

TEST(AdgroupReviewInfo, SendsAllIDsAndLang) {
  ApiEnv env;
  env.server().on("/adgroup/review_info/", Reply::ok(R"({"ad_group_review_map":{}})"));
  std::string ids;
  for (int i = 1; i <= 25; ++i) ids += (i > 1 ? "," : "") + std::to_string(i);
  auto r = env.run({"adgroup", "review-info", "--adgroup-ids", ids, "--lang", "en"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"ad_group_review_map\": {}\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.q("adgroup_ids"), "[\"" + std::string("1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\",\"17\",\"18\",\"19\",\"20\",\"21\",\"22\",\"23\",\"24\",\"25") + "\"]");
  EXPECT_EQ(req.q("lang"), "en");
}

TEST(AdgroupReviewInfo, HumanLinesUseMapKeyAndEitherRejectedFlag) {
  ApiEnv env;
  env.server().on("/adgroup/review_info/", Reply::ok(R"({
    "ad_review_map":{"ad1":{"whatever":[1,2]}},
    "ad_group_review_map":{
      "G1":{"adgroup_id":"other","is_approved":false,"review_status":"REJECT","appeal_status":"NONE","contain_rejected_ads":true,"reject_info":[{"a":1}]},
      "G2":{"is_approved":true,"review_status":"PASS","appeal_status":""},
      "G3":{"contains_rejected_ads":false,"contain_rejected_ads":true}}})"));
  auto r = env.run({"adgroup", "review-info", "--adgroup-ids=G1,G2,G3", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "G1  approved=false  review=REJECT  appeal=NONE  contains_rejected_ads=true\n"
            "G2  approved=true  review=PASS  appeal=  contains_rejected_ads=false\n"
            "G3  approved=false  review=  appeal=  contains_rejected_ads=false\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/adgroup/review_info/", Reply::ok(R"({})"));
  r = env.run({"adgroup", "review-info", "--adgroup-ids=G1", "--human"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out + r.err, "");
}

TEST(AdgroupReviewInfo, EmptyIDsAndPlatformError) {
  ApiEnv env;
  auto r = env.run({"adgroup", "review-info", "--adgroup-ids="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: adgroup_ids is required (max 20)\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/adgroup/review_info/", Reply::apiError(40002, "denied"));
  r = env.run({"adgroup", "review-info", "--adgroup-ids=1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"denied\" request_id=rid-1\n");
}

// ---- quota ------------------------------------------------------------------------------------

TEST(AdgroupQuota, BothModes) {
  ApiEnv env;
  env.server().on("/adgroup/quota/", Reply::ok(R"({"total_adgroup_quota":5000,"used_adgroup_quota":0})"));
  auto r = env.run({"adgroup", "quota"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"total_adgroup_quota\": 5000,\n  \"used_adgroup_quota\": 0\n}\n");
  EXPECT_EQ(env.server().only().raw_query, std::string("advertiser_id=") + kTestAdvertiser);

  r = env.run({"adgroup", "quota", "--human"});
  EXPECT_EQ(r.out, "total=5000 used=0 available=5000\n");

  env.server().on("/adgroup/quota/", Reply::ok(R"({"total_adgroup_quota":10,"used_adgroup_quota":12})"));
  r = env.run({"adgroup", "quota", "--human"});
  EXPECT_EQ(r.out, "total=10 used=12 available=-2\n");
}

TEST(AdgroupQuota, GuardAndPlatformError) {
  ApiEnv env;
  auto r = env.run({"adgroup", "quota"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run "
                   "`qzcli auth set --advertiser-id=...`\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/adgroup/quota/", Reply::apiError(40105, "token expired"));
  r = env.run({"adgroup", "quota"});
  EXPECT_EQ(r.err, "Error: quazel api error: code=40105 message=\"token expired\" request_id=rid-1\n");
}

// ---- appeal -----------------------------------------------------------------------------------

TEST(AdgroupAppeal, BodyHoldsOptionalKeysOnlyWhenGiven) {
  struct Case {
    std::vector<std::string> flags;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--adgroup-id=G"}, R"({"advertiser_id":"1234567890","adgroup_id":"G"})"},
      {{"--adgroup-id=G", "--ad-id=A", "--appeal-reason=fixed <now>", "--attachment=u1", "--attachment=u2"},
       R"({"advertiser_id":"1234567890","adgroup_id":"G","ad_id":"A","appeal_reason":"fixed \u003cnow\u003e","attachment_list":["u1","u2"]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/adgroup/appeal/", Reply::ok("null"));
    auto r = env.run(args({"adgroup", "appeal"}, c.flags));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "null\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/adgroup/appeal/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(AdgroupAppeal, HumanConfirmsOnStdout) {
  ApiEnv env;
  env.server().on("/adgroup/appeal/", Reply::ok(R"({"anything":1})"));
  auto r = env.run({"adgroup", "appeal", "--adgroup-id=G7", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "appeal submitted for adgroup=G7\n");
  EXPECT_EQ(r.err, "");
}

TEST(AdgroupAppeal, DryRunIsUncheckedAndSendsNothing) {
  ApiEnv env;
  auto r = env.run({"adgroup", "appeal", "--adgroup-id=", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"adgroup_id\": \"\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AdgroupAppeal, FailuresWithoutAndWithTheRequest) {
  ApiEnv env;
  auto r = env.run({"adgroup", "appeal", "--adgroup-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: adgroup_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/adgroup/appeal/", Reply::ok("[1]"));
  r = env.run({"adgroup", "appeal", "--adgroup-id=G"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;

  env.server().on("/adgroup/appeal/", Reply::apiError(40002, "not rejected"));
  r = env.run({"adgroup", "appeal", "--adgroup-id=G"});
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"not rejected\" request_id=rid-1\n");
}

}  // namespace QZ_TU
