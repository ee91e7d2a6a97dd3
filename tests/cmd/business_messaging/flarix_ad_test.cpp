// business flarix-ad create: the marketing token, the advertiser guard and the merged body.
#include <gtest/gtest.h>

#include <string>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(BizFlarixAdCreate, DryRunMergesTheResolvedAdvertiser) {
  ApiEnv env;
  auto r = env.run({"business", "flarix-ad", "create", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\"\n}\n");

  r = env.run({"business", "flarix-ad", "create", "--advertiser-id=999", "--dry-run",
               R"(--body={"budget":100.50,"advertiser_id":123,"quazel_item_id":"7300000000000000000001"})"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"999\",\n  \"budget\": 100.50,\n  \"quazel_item_id\": \"7300000000000000000001\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BizFlarixAdCreate, SendsWithTheMarketingTokenAndPrints) {
  ApiEnv env;
  const std::string path = env.dir().file("ad.json", R"({"advertiser_id":"1","objective_type":"REACH"})");
  env.server().on("/business/flarix_ad/create/", Reply::ok(R"({"campaign_id":"c1","adgroup_id":"g1","ad_id":"a1"})"));
  auto r = env.run({"business", "flarix-ad", "create", "--body-from-file=" + path, "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "campaign_id=c1  adgroup_id=g1  ad_id=a1\n");
  EXPECT_EQ(r.err, "flarix ad created\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
  EXPECT_EQ(req.body, std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","objective_type":"REACH"})");

  r = env.run({"business", "flarix-ad", "create"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"campaign_id\": \"c1\",\n  \"adgroup_id\": \"g1\",\n  \"ad_id\": \"a1\"\n}\n");
}

TEST(BizFlarixAdCreate, Failures) {
  ApiEnv env;
  auto r = env.run({"business", "flarix-ad", "create", "--dry-run"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, kAdvertiserGuard);
  r = env.run({"business", "flarix-ad", "create", "--body=[1]"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: body is not a JSON object: ")) << r.err;
  r = env.run({"business", "flarix-ad", "create", "--body={}", "--body-from-file=x.json"});
  EXPECT_EQ(r.err, "Error: --body and --body-from-file are mutually exclusive\n");
  EXPECT_TRUE(env.server().requests().empty());
  EXPECT_EQ(r.out, "");
}

}  // namespace QZ_TU
