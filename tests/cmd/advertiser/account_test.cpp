// advertiser info, advertiser update.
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

const std::vector<std::string> kUpdate = {"advertiser", "update"};

// ---- info ------------------------------------------------------------------------------------

TEST(AdvertiserInfo, JsonModeQuery) {
  ApiEnv env;
  env.server().on("/advertiser/info/", Reply::ok(R"({"list":[{"advertiser_id":"A1","create_time":1700000000}]})"));
  auto r = env.run({"advertiser", "info", "--advertiser-ids=A1,A2", "--fields", "name"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"list\": [\n    {\n      \"advertiser_id\": \"A1\",\n      \"create_time\": 1700000000\n    }\n  ]\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.q("advertiser_ids"), R"(["A1","A2"])");
  EXPECT_EQ(req.q("fields"), R"(["name"])");
  EXPECT_FALSE(req.hasQuery("advertiser_id"));
}

TEST(AdvertiserInfo, HumanLayout) {
  ApiEnv env;
  env.server().on("/advertiser/info/", Reply::ok(R"({"list":[
    {"advertiser_id":"A1","name":"abcdefghijabcdefghijabcdefghijK","status":"STATUS_ENABLE","advertiser_account_type":"AUCTION",
     "currency":"USD","timezone":"Etc/GMT","balance":12.3,"owner_bc_id":"BC","ads_only_mode":true},
    {"advertiser_id":"A2","name":"short"}]})"));
  auto r = env.run({"advertiser", "info", "--advertiser-ids=A1,A2", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "A1  abcdefghijabcdefghijabcdefghi…  status=STATUS_ENABLE  type=AUCTION  USD/Etc/GMT  balance=12.30  bc=BC\n"
            "A2  short                           status=  type=  /  balance=0.00  bc=\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/advertiser/info/", Reply::ok(R"({"list":[]})"));
  r = env.run({"advertiser", "info", "--advertiser-ids=A1", "--human"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no ad accounts returned (check --advertiser-ids and token permission)\n");
}

TEST(AdvertiserInfo, Failures) {
  ApiEnv env;
  auto r = env.run({"advertiser", "info", "--advertiser-ids="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_ids is required\n");
  r = env.run({"advertiser", "info"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("advertiser-ids"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/advertiser/info/", Reply::apiError(40001, "no permission"));
  r = env.run({"advertiser", "info", "--advertiser-ids=A1"});
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"no permission\" request_id=rid-1\n");

  env.server().on("/advertiser/info/", Reply::ok(R"({"list":[{"create_time":"yesterday"}]})"));
  r = env.run({"advertiser", "info", "--advertiser-ids=A1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

// ---- update ----------------------------------------------------------------------------------

TEST(AdvertiserUpdate, BodySentFromOverrides) {
  struct Case {
    std::vector<std::string> flags;
    std::map<std::string, std::string> env;
    std::string body;
  };
  const std::vector<Case> cases = {
      // the resolved id wins over the body's; no request id is made up
      {{"--body", R"({"advertiser_id":"999","advertiser_name":"N"})"}, {},
       R"({"advertiser_id":"1234567890","advertiser_name":"N"})"},
      // both ids are sent together
      {{"--bc-id=BC", "--request-id=R1"}, {}, R"({"advertiser_id":"1234567890","bc_id":"BC","request_id":"R1"})"},
      // a numeric advertiser id in the body counts as present
      {{"--body", R"({"advertiser_id":42})"}, {{"QUAZEL_ADVERTISER_ID", ""}}, R"({"advertiser_id":42})"},
      // the body's own request id stays
      {{"--bc-id=BC", "--body", R"({"request_id":"B"})"}, {{"QUAZEL_ADVERTISER_ID", ""}}, R"({"bc_id":"BC","request_id":"B"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/advertiser/update/", Reply::ok("{}"));
    auto r = env.run(args(kUpdate, c.flags), "", c.env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "{}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/advertiser/update/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(AdvertiserUpdate, NeedsAdvertiserOrBusinessCenterAlsoOnDryRun) {
  for (const bool dry : {false, true}) {
    ApiEnv env;
    std::vector<std::string> a = args(kUpdate, {"--body", R"({"bc_id":""})"});
    if (dry) a.push_back("--dry-run");
    auto r = env.run(a, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: missing required field: either advertiser_id or bc_id must be set\n");
    EXPECT_TRUE(env.server().requests().empty());
  }
  ApiEnv env;
  auto r = env.run(args(kUpdate, {"--body", "[]"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: body is not a JSON object: ", 0), 0u) << r.err;
}

TEST(AdvertiserUpdate, DryRunPrintsSortedBody) {
  ApiEnv env;
  auto r = env.run(args(kUpdate, {"--body", R"({"z":1,"a":{"d":1,"c":2}})", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"a\": {\n    \"c\": 2,\n    \"d\": 1\n  },\n  \"advertiser_id\": \"1234567890\",\n  \"z\": 1\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(AdvertiserUpdate, HumanLayout) {
  ApiEnv env;
  env.server().on("/advertiser/update/", Reply::ok(R"({"list":[
    {"advertiser_id":"A1","status":"SUCCESS","one_click_set_amount":12.5},
    {"advertiser_id":"A2","status":"FAIL","error_msg":"insufficient","one_click_set_amount":0}]})"));
  auto r = env.run(args(kUpdate, {"--bc-id=BC", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "A1  status=SUCCESS  one_click_set_amount=12.50\nA2  status=FAIL  error=insufficient\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/advertiser/update/", Reply::ok("{}"));
  r = env.run(args(kUpdate, {"--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "update OK (single-account non-budget mode returns empty data)\n");
}

TEST(AdvertiserUpdate, PlatformError) {
  ApiEnv env;
  env.server().on("/advertiser/update/", Reply::apiError(40002, "field not editable"));
  auto r = env.run(kUpdate);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"field not editable\" request_id=rid-1\n");
}

}  // namespace QZ_TU
