#include <gtest/gtest.h>

#include "cmd/bc/bc_test_util.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

TEST(BcAttribute, SendsBcIDAndPrintsBothLists) {
  ApiEnv env;
  env.server().on("/bc/advertiser/attribute/", Reply::ok(R"({"currencies":["USD","EUR"],"region_codes":["US"]})"));
  auto r = env.run({"bc", "attribute", "--bc-id=B1"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"currencies\": [\n    \"USD\",\n    \"EUR\"\n  ],\n  \"region_codes\": [\n    \"US\"\n  ]\n}\n");
  EXPECT_EQ(env.server().only().raw_query, "bc_id=B1");

  expectLayouts("/bc/advertiser/attribute/", {"bc", "attribute", "--bc-id=B1"},
                {
                    {R"({"currencies":["USD","EUR"],"region_codes":["US"]})", "currencies: [USD EUR]\nregion_codes: [US]\n", ""},
                    {R"({"currencies":[],"region_codes":null})", "currencies: []\nregion_codes: []\n",
                     "no advertisers visible to this BC, or BC has no ad accounts\n"},
                });
  runRefusals({"bc", "attribute"}, {{{"--bc-id="}, "bc_id is required"}, {{}, "required flag(s) \"bc-id\" not set"}});
}

TEST(BcAdvertiserCreate, BodyChecksComeBeforeTheDryRun) {
  runRefusals({"bc", "advertiser", "create"},
                 {
                     {{"--body={}"}, "missing required fields: [bc_id advertiser_info customer_info]"},
                     {{"--body={}", "--bc-id=B1", "--dry-run"}, "missing required fields: [advertiser_info customer_info]"},
                     {{R"(--body={"bc_id":"B0","advertiser_info":{"a":1},"customer_info":{}})"}, "missing required fields: [customer_info]"},
                     {{"--body=[1]", "--dry-run"}, "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
                 });
}

TEST(BcAdvertiserCreate, DryRunAndCallSendTheMergedBody) {
  const std::string body = R"(--body={"customer_info":{"z":1,"a":"<x>"},"bc_id":"B0","advertiser_info":{"name":"n"}})";
  ApiEnv env;
  auto r = env.run({"bc", "advertiser", "create", body, "--bc-id=B1", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"advertiser_info\": {\n    \"name\": \"n\"\n  },\n  \"bc_id\": \"B1\",\n  \"customer_info\": {\n"
            "    \"a\": \"\\u003cx\\u003e\",\n    \"z\": 1\n  }\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/bc/advertiser/create/",
                  Reply::ok(R"({"advertiser_id":"A9","payment_portfolio_binding_result":{"status":"SUCCESS"},
                               "budget_setup_result":{"status":"FAILED","error_msg":"no budget"}})"));
  r = env.run({"bc", "advertiser", "create", body, "--bc-id=B1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().only();
  EXPECT_EQ(req.body, R"({"advertiser_info":{"name":"n"},"bc_id":"B1","customer_info":{"a":"\u003cx\u003e","z":1}})");
  EXPECT_EQ(r.err, "advertiser created: A9\n");
  EXPECT_EQ(r.out, "A9\nportfolio_binding=SUCCESS \nbudget_setup=FAILED no budget\n");
}

TEST(BcAdvertiserDisable, LocalListFlagFeedsTheBody) {
  // The command's own --advertiser-id is a list, wherever it stands on the line; the resolved
  // advertiser id is not used.
  const std::vector<std::vector<std::string>> lines = {
      {"bc", "advertiser", "disable", "--bc-id=B1", "--advertiser-id=1,2"},
      {"--advertiser-id=1", "bc", "advertiser", "disable", "--advertiser-id", "2", "--bc-id", "B1"},
  };
  for (const auto& l : lines) {
    ApiEnv env;
    env.server().on("/bc/advertiser/disable/", Reply::ok(R"({"disabled_advertiser_ids":["1"]})"));
    auto r = env.run(l);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().body, R"({"bc_id":"B1","advertiser_ids":["1","2"]})");
    EXPECT_EQ(r.out, "{\n  \"disabled_advertiser_ids\": [\n    \"1\"\n  ]\n}\n");
  }
}

TEST(BcAdvertiserDisable, DryRunIsUncheckedAndHumanListsFailuresAsReceived) {
  ApiEnv env;
  auto r = env.run({"bc", "advertiser", "disable", "--bc-id=", "--advertiser-id=a&b", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"\",\n  \"advertiser_ids\": [\n    \"a&b\"\n  ]\n}\n");

  runRefusals({"bc", "advertiser", "disable"},
                 {{{"--bc-id=", "--advertiser-id=1"}, "bc_id is required"},
                  {{"--bc-id=B1", "--advertiser-id="}, "advertiser_ids is required"}});

  expectLayouts("/bc/advertiser/disable/", {"bc", "advertiser", "disable", "--bc-id=B1", "--advertiser-id=1"},
                {{R"({"disabled_advertiser_ids":["1","4"],"failed_infos":{"9":["r1","r2"],"3":["x"]}})",
                  "disabled  1\ndisabled  4\nfailed    9  [r1 r2]\nfailed    3  [x]\n", ""}});
}

TEST(BcAdvertiserQualificationGet, FilterOnlyWhenVerifiedIsGiven) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{}, "bc_id=B1"},
      {{"--verified=false"}, "bc_id=B1&filtering=%7B%22verified%22%3Afalse%7D"},
      {{"--verified", "--page=3", "--page-size=0"}, "bc_id=B1&filtering=%7B%22verified%22%3Atrue%7D&page=3"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/bc/advertiser/qualification/get/", Reply::ok(R"({"qualifications":[]})"));
    auto r = env.run(line({"bc", "advertiser", "qualification-get", "--bc-id=B1"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
  runRefusals({"bc", "advertiser", "qualification-get"}, {{{"--bc-id="}, "bc_id is required"}});
}

TEST(BcAdvertiserQualificationGet, HumanLayout) {
  expectLayouts("/bc/advertiser/qualification/get/", {"bc", "advertiser", "qualification-get", "--bc-id=B1"},
                {
                    {R"({"qualifications":[{"qualification_id":"q1","company_name":"Acme","status":"VALID",
                         "owner_advertiser_id":"A1","linked_advertiser_count":3,"region_code":"US"}],
                        "page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})",
                     "q1  VALID      Acme  region=US  owner=A1  linked=3  Acme\n", "page 1/1 (total=1, page_size=10)\n"},
                    {R"({"qualifications":[],"page_info":{"page":1}})", "", "no qualifications under this BC\n"},
                });
}

TEST(BcAdvertiserUnionpayCheck, QueryAndHumanLine) {
  expectLayouts("/bc/advertiser/unionpay_info/check/", {"bc", "advertiser", "unionpay-info", "check", "--license-no=L 1"},
                {{R"({"unionpay_verification_required":true})", "unionpay_verification_required=true\n", ""},
                 {R"({})", "unionpay_verification_required=false\n", ""}});
  ApiEnv env;
  env.server().on("/bc/advertiser/unionpay_info/check/", Reply::ok(R"({"unionpay_verification_required":true})"));
  ASSERT_EQ(env.run({"bc", "advertiser", "unionpay-info", "check", "--license-no=L 1"}).status, 0);
  EXPECT_EQ(env.server().only().q("license_no"), "L 1");
  runRefusals({"bc", "advertiser", "unionpay-info", "check"}, {{{"--license-no="}, "license_no is required"}});
}

const std::vector<std::string> kSubmit = {"bc", "advertiser", "unionpay-info", "submit"};
const std::vector<std::string> kSubmitFlags = {"--bc-id=B1", "--representative-name=Li", "--representative-id=ID1",
                                               "--unionpay-account=6222", "--representative-phone-number=138"};

TEST(BcAdvertiserUnionpaySubmit, AdvertiserFromTheLocalTextFlagElseTheSettings) {
  struct Case {
    std::vector<std::string> args;  // before the command words
    std::map<std::string, std::string> env;
    std::string advertiser;
  };
  const std::vector<Case> cases = {
      {{"--advertiser-id=77"}, {}, "77"},                                       // local flag, given before the words
      {{}, {}, kTestAdvertiser},                                                 // environment
      {{"--advertiser-id="}, {}, kTestAdvertiser},                               // empty flag: environment
      {{"--advertiser-id=77"}, {{"QUAZEL_ADVERTISER_ID", ""}}, "77"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/bc/advertiser/unionpay_info/submit/", Reply::ok("{}"));
    auto args = line(c.args, kSubmit);
    args.insert(args.end(), kSubmitFlags.begin(), kSubmitFlags.end());
    auto r = env.run(args, "", c.env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{}\n");
    EXPECT_EQ(env.server().only().body,
              R"({"bc_id":"B1","advertiser_id":")" + c.advertiser +
                  R"(","representative_name":"Li","representative_id":"ID1","unionpay_account":"6222","representative_phone_number":"138"})");
  }
}

TEST(BcAdvertiserUnionpaySubmit, ChecksDryRunAndHumanNote) {
  ApiEnv env;
  auto args = line(kSubmit, kSubmitFlags);
  args.push_back("--representative-name=");
  auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: missing required fields: [advertiser_id representative_name]\n");

  args.push_back("--dry-run");
  r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"bc_id\": \"B1\",\n  \"advertiser_id\": \"\",\n  \"representative_name\": \"\",\n"
            "  \"representative_id\": \"ID1\",\n  \"unionpay_account\": \"6222\",\n  \"representative_phone_number\": \"138\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/bc/advertiser/unionpay_info/submit/", Reply::ok("null"));
  args = line(kSubmit, kSubmitFlags);
  args.insert(args.end(), {"--representative-document-type=PASSPORT", "--human"});
  r = env.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "unionpay verification submitted; wait ~20s and check /advertiser/info/ for status\n");
  EXPECT_NE(env.server().only().body.find(R"("representative_name":"Li","representative_document_type":"PASSPORT",)"),
            std::string::npos);

  env.server().on("/bc/advertiser/unionpay_info/submit/", Reply::ok("[1]"));
  r = env.run(line(kSubmit, kSubmitFlags));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: decode response: json: cannot unmarshal array into Go value of type")) << r.err;
}

}  // namespace QZ_TU
