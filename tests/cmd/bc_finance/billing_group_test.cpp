#include <gtest/gtest.h>

#include "cmd/bc_finance/finance_test_util.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc_finance;

const std::vector<std::string> kCreate = {"bc", "billing-group", "create", "--bc-id=B1", "--billing-group-name=G"};
const std::vector<std::string> kUpdate = {"bc", "billing-group", "update", "--bc-id=B1", "--billing-group-id=G1"};
const std::vector<std::string> kGet = {"bc", "billing-group", "get", "--bc-id=B1"};

TEST(BcBillingGroup, CreateBodyAndDryRun) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--advertiser-ids=1,2"}, R"({"bc_id":"B1","billing_group_name":"G","advertiser_ids":["1","2"]})"},
      {{"--advertiser-ids=1", "--is-primary=false"},
       R"({"bc_id":"B1","billing_group_name":"G","advertiser_ids":["1"],"is_primary":false})"},
      {{"--advertiser-ids=1", "--is-primary", "--billing-group-emails=a@x,b@x", "--billing-group-type=AUCTION"},
       R"({"bc_id":"B1","billing_group_name":"G","advertiser_ids":["1"],"billing_group_emails":["a@x","b@x"],"is_primary":true,"billing_group_type":"AUCTION"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/bc/billing_group/create/", Reply::ok(R"({"billing_group_id":"G9"})"));
    auto r = env.run(joined(kCreate, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"billing_group_id\": \"G9\"\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, c.body);
  }
  ApiEnv env;
  auto r = env.run(joined(kCreate, {"--advertiser-ids=1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B1\",\n  \"billing_group_name\": \"G\",\n  \"advertiser_ids\": [\n    \"1\"\n  ]\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BcBillingGroup, CreateAndUpdateChecksComeBeforeTheDryRun) {
  runRefusals(kCreate, {
      {{"--advertiser-ids=1,,3", "--dry-run"}, "advertiser_ids[1] is empty"},
      {{"--advertiser-ids="}, "advertiser_ids is required (at least 1)"},
      {{"--advertiser-ids=1", "--billing-group-name="}, "billing_group_name is required"},
      {{"--advertiser-ids=1", "--bc-id=", "--dry-run"}, "bc_id is required"},
  });
  runRefusals(kUpdate, {
      {{"--billing-group-id=", "--dry-run"}, "billing_group_id is required"},
      {{"--bc-id="}, "bc_id is required"},
  });
}

TEST(BcBillingGroup, HumanConfirmations) {
  ApiEnv env;
  env.server().on("/bc/billing_group/create/", Reply::ok(R"({"billing_group_id":"G9"})"));
  auto r = env.run(joined(kCreate, {"--advertiser-ids=1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "OK\n");
  EXPECT_EQ(r.out, "billing_group_id=G9  name=G  bc=B1\n");

  env.server().on("/bc/billing_group/update/", Reply::ok(R"({"anything":[1]})"));
  r = env.run(joined(kUpdate, {"--add-advertiser-ids=5", "--is-primary=true", "--new-billing-group-emails=z@x"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"anything\": [\n    1\n  ]\n}\n");
  EXPECT_EQ(env.server().requests().back().body,
            R"({"bc_id":"B1","billing_group_id":"G1","new_billing_group_emails":["z@x"],"add_advertiser_ids":["5"],"is_primary":true})");
  r = env.run(joined(kUpdate, {"--human"}));
  EXPECT_EQ(r.err, "OK\n");
  EXPECT_EQ(r.out, "updated billing_group_id=G1 in bc=B1\n");
  EXPECT_EQ(env.server().requests().back().body, R"({"bc_id":"B1","billing_group_id":"G1"})");
  r = env.run(joined(kUpdate, {"--dry-run", "--delete-advertiser-ids=7"}));
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B1\",\n  \"billing_group_id\": \"G1\",\n  \"delete_advertiser_ids\": [\n    \"7\"\n  ]\n}\n");
  EXPECT_EQ(env.server().requests().size(), 3u);
}

TEST(BcBillingGroup, GetQuery) {
  expectQueries(kGet, "/bc/billing_group/get/", R"({"list":[]})",
                {
                    {{}, {{"bc_id", "B1"}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}},
                    {{"--status", "VALID"}, {{"filtering", R"({"status":"VALID"})"}}},
                    {{"--billing-group-type=RESERVATION", "--invoice-group-by=ACCOUNT", "--billed-to-type=ADVERTISER",
                      "--billing-group-id=7", "--billing-group-name=n"},
                     {{"filtering",
                       R"({"invoice_group_by":"ACCOUNT","billed_to_type":"ADVERTISER","billing_group_id":"7","billing_group_name":"n","billing_group_type":"RESERVATION"})"}}},
                    {{"--page=-2", "--page-size=0"}, {{"page", ""}, {"page_size", ""}}},
                    {{"--page=2", "--page-size=500"}, {{"page", "2"}, {"page_size", "500"}}},
                });
  runRefusals(kGet, {{{"--bc-id="}, "bc_id is required"}});
}

TEST(BcBillingGroup, GetHumanLayout) {
  ApiEnv env;
  env.server().on("/bc/billing_group/get/", Reply::ok(R"({"list":[
      {"billing_group_id":"1","billing_group_name":"abcdefghijabcdefghijabcdefghij","billing_group_type":"AUCTION",
       "status":"VALID","is_primary":true,"advertisers":[{"advertiser_id":"a1"},{"advertiser_id":"a2"}]},
      {"billing_group_id":"2","billing_group_name":"abcdefghijabcdefghijabcdefghijK","status":"INVALID"}],
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(joined(kGet, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "1  abcdefghijabcdefghijabcdefghij  AUCTION/VALID  primary=true  advs=a1,a2\n"
            "2  abcdefghijabcdefghijabcdefghi…  /INVALID  primary=false  advs=\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=10)\n");

  env.server().on("/bc/billing_group/get/", Reply::ok(R"({"list":[],"page_info":{"page":1}})"));
  r = env.run(joined(kGet, {"--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no billing groups (check --bc-id and finance permissions)\n");
}

TEST(BcBillingGroup, AdvertiserList) {
  const std::vector<std::string> cmd = {"bc", "billing-group", "advertiser", "list", "--bc-id=B1", "--billing-group-id=G1"};
  expectQueries(cmd, "/bc/billing_group/advertiser/list/", R"({"list":[]})",
                {
                    {{}, {{"bc_id", "B1"}, {"billing_group_id", "G1"}, {"page", ""}, {"page_size", ""}}},
                    {{"--page=4", "--page-size=77"}, {{"page", "4"}, {"page_size", "77"}}},
                });
  runRefusals(cmd, {{{"--billing-group-id="}, "billing_group_id is required"}, {{"--bc-id="}, "bc_id is required"}});

  ApiEnv env;
  env.server().on("/bc/billing_group/advertiser/list/",
                  Reply::ok(R"({"list":[{"advertiser_id":"a1"},{"advertiser_id":"a2"}],"page_info":{"page":1,"page_size":2,"total_number":3,"total_page":2}})"));
  auto r = env.run(joined(cmd, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a1\na2\n");
  EXPECT_EQ(r.err, "page 1/2 (total=3, page_size=2)\n");
  env.server().on("/bc/billing_group/advertiser/list/", Reply::ok(R"({"list":[]})"));
  r = env.run(joined(cmd, {"--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no advertisers in this billing group\n");
}

}  // namespace QZ_TU
