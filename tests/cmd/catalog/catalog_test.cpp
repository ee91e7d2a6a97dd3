// The catalog-level commands: lookups, create, capitalize, delete and update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(CatalogLookups, QueryAndBothOutputModes) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, rawQuery, humanOut, humanErr;
  };
  const std::vector<Case> cases = {
      {{"available-country-get", "--bc-id=B"}, "/catalog/available_country/get/", R"({"region_codes":["US","GB"]})",
       "bc_id=B", "US GB\n", "2 region(s)\n"},
      {{"available-country-get", "--bc-id=B"}, "/catalog/available_country/get/", R"({"region_codes":[]})", "bc_id=B",
       "", "no region codes returned\n"},
      {{"location-currency-get"}, "/catalog/location_currency/get/",
       R"({"list":[{"location":"US","currency":["USD"]},{"location":"CA","currency":["CAD","USD"]}]})", "",
       "US  USD\nCA  CAD,USD\n", "2 location(s)\n"},
      {{"location-currency-get"}, "/catalog/location_currency/get/", R"({"list":[]})", "", "", "no entries returned\n"},
      {{"eventsource-bind-get", "--bc-id=B", "--catalog-id=C"}, "/catalog/eventsource_bind/get/",
       R"({"catalog_id":"C","event_sources":[{"event_source_name":"web","pixel_code":"P1"}]})", "bc_id=B&catalog_id=C",
       "name=web  app_id=  pixel_code=P1\n", ""},
      {{"eventsource-bind-get", "--bc-id=B", "--catalog-id=C"}, "/catalog/eventsource_bind/get/", R"({})",
       "bc_id=B&catalog_id=C", "", "no event sources bound to this catalog\n"},
      {{"get", "--bc-id=B", "--page=0", "--page-size=5000"}, "/catalog/get/",
       R"({"list":[{"catalog_id":"1","catalog_name":"Shoes","catalog_type":"ECOM","ad_creation_eligible":"AVAILABLE",
          "catalog_conf":{"country":"US","currency":"USD","channel":"WEB"}},{"catalog_id":"2","catalog_name":"Bare"}],
          "page_info":{"page":1,"page_size":5000,"total_number":2,"total_page":1}})",
       "bc_id=B&page_size=5000",
       "1  Shoes  type=ECOM  region=US  currency=USD  channel=WEB  ad_eligible=AVAILABLE\n"
       "2  Bare  type=  region=  currency=  channel=  ad_eligible=\n",
       "page 1/1 (total=2, page_size=5000)\n"},
      {{"get", "--bc-id=B", "--catalog-id=C", "--page=2"}, "/catalog/get/",
       R"({"list":[],"page_info":{"page":2,"page_size":10,"total_number":0,"total_page":0}})",
       "bc_id=B&catalog_id=C&page=2", "", "no catalogs found (check --bc-id)\n"},
      {{"get", "--bc-id=B"}, "/catalog/get/", R"({"list":[{"catalog_id":"1"}]})", "bc_id=B",
       "1    type=  region=  currency=  channel=  ad_eligible=\n", ""},
      {{"lexicon-get", "--bc-id=B", "--catalog-id=C"}, "/catalog/lexicon/get/",
       R"({"list":[{"lexicon_id":"9","name":"price","type":"TEXT","metadata":"m","default_value":"say \"hi\""}]})",
       "bc_id=B&catalog_id=C", "9  price  type=TEXT  metadata=m  default=\"say \\\"hi\\\"\"\n", ""},
      {{"lexicon-get", "--bc-id=B", "--catalog-id=C"}, "/catalog/lexicon/get/", R"({"list":[]})",
       "bc_id=B&catalog_id=C", "", "no lexicons found (catalog has no variables defined)\n"},
      {{"overview", "--bc-id=B", "--catalog-id=C"}, "/catalog/overview/",
       R"({"approved":5,"rejected":1,"processing":2,"organic_approved":3})", "bc_id=B&catalog_id=C",
       "approved=5  rejected=1  processing=2  organic_approved=3  organic_rejected=0  organic_processing=0\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.data);
    for (bool human : {false, true}) {
      ApiEnv env;
      env.server().on(c.path, Reply::ok(c.data));
      auto args = with({"catalog"}, c.args);
      if (human) args.push_back("--human");
      auto r = env.run(args);
      ASSERT_EQ(r.status, 0) << r.err;
      auto req = env.server().only();
      EXPECT_EQ(req.method, "GET");
      EXPECT_EQ(req.raw_query, c.rawQuery);
      EXPECT_EQ(req.header("Access-Token"), kTestToken);
      if (human) {
        EXPECT_EQ(r.out, c.humanOut);
        EXPECT_EQ(r.err, c.humanErr);
      } else {
        EXPECT_EQ(r.err, "");
        EXPECT_FALSE(r.out.empty());
      }
    }
  }
}

TEST(CatalogLookups, JSONModePrintsTheRawDataAndDecodeFailuresFail) {
  ApiEnv env;
  env.server().on("/catalog/overview/", Reply::ok(R"({"approved":12345678901234567890123,"x":"<&>"})"));
  auto r = env.run({"catalog", "overview", "--bc-id=B", "--catalog-id=C"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal number 12345678901234567890123", 0), 0u)
      << r.err;
  env.server().on("/catalog/overview/", Reply::ok(R"({"approved":1,"x":"<&>"})"));
  r = env.run({"catalog", "overview", "--bc-id=B", "--catalog-id=C"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"approved\": 1,\n  \"x\": \"<&>\"\n}\n");
}

TEST(CatalogLookups, EmptyRequiredValuesAreRefusedBeforeSending) {
  runRefusals({"catalog"}, {
      {{"available-country-get", "--bc-id="}, "bc_id is required"},
      {{"get", "--bc-id="}, "bc_id is required"},
      {{"overview", "--bc-id=B", "--catalog-id="}, "catalog_id is required"},
      {{"lexicon-get", "--bc-id=", "--catalog-id="}, "bc_id is required"},
      {{"update", "--bc-id=B", "--catalog-id=C", "--name="}, "name is required"},
      {{"delete", "--bc-id=", "--catalog-id=C"}, "bc_id is required"},
      {{"eventsource-bind-get", "--bc-id=B"}, "required flag(s) \"catalog-id\" not set"},
  });
}

TEST(CatalogCreate, OverridesAndRequiredKeys) {
  auto refused = [](std::vector<std::string> args, const std::string& err) {
    return CommandCase{.args = std::move(args), .status = 1, .err = "Error: " + err + "\n"};
  };
  auto sent = [](std::vector<std::string> args, const std::string& body) {
    return CommandCase{.args = std::move(args),
                       .sent = Sent{.method = "POST", .path = "/catalog/create/", .body = body},
                       .out = "777\n",
                       .err = "catalog created: 777\n"};
  };
  runCommandCases(
      {
          refused({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":{"region_code":"US"}})"},
                  "missing required fields: [catalog_conf.currency]"),
          refused({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":{}})"},
                  "missing required fields: [catalog_conf]"),
          refused({"--bc-id=B", R"(--body={"catalog_type":"ECOM","catalog_conf":{"currency":""}})"},
                  "missing required fields: [name]"),
          refused({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":{"x":null}})"},
                  "missing required fields: [catalog_conf.region_code catalog_conf.currency]"),
          refused({"--bc-id=B"}, "missing required fields: [name catalog_type catalog_conf]"),
          refused({"--bc-id=B", "--body=[1]"},
                  "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
          sent({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":"US"})"},
               R"({"bc_id":"B","catalog_conf":"US","catalog_type":"ECOM","name":"n"})"),
          sent({"--bc-id=", R"(--body={"bc_id":"X","name":"n&m","catalog_type":"ECOM","catalog_conf":{"region_code":"US","currency":"USD"}})"},
               R"({"bc_id":"X","catalog_conf":{"currency":"USD","region_code":"US"},"catalog_type":"ECOM","name":"n\u0026m"})"),
          sent({"--bc-id=B", R"(--body={"bc_id":"X","name":"n","catalog_type":"ECOM","catalog_conf":{"region_code":"US","currency":"USD"}})"},
               R"({"bc_id":"B","catalog_conf":{"currency":"USD","region_code":"US"},"catalog_type":"ECOM","name":"n"})"),
      },
      {.prefix = {"catalog", "create", "--human"},
       .reply = Reply::ok(R"({"catalog_id":"777"})"),
       .reply_path = "/catalog/create/"});
}

TEST(CatalogCreate, DryRunPrintsTheMergedBodyAndChecksFirst) {
  ApiEnv env;
  auto r = env.run({"catalog", "create", "--bc-id=B", "--dry-run", "--body=-"}, R"({"name":"n","catalog_type":"ECOM",
      "catalog_conf":{"region_code":"US","currency":"USD"}})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"bc_id\": \"B\",\n  \"catalog_conf\": {\n    \"currency\": \"USD\",\n    \"region_code\": \"US\"\n  },\n"
            "  \"catalog_type\": \"ECOM\",\n  \"name\": \"n\"\n}\n");
  r = env.run({"catalog", "create", "--dry-run"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: missing required fields: [bc_id name catalog_type catalog_conf]\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(CatalogCapitalize, OwnAdvertiserFlagFeedsTheSettings) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::string out, err;
    int status;
  };
  const std::string body3 = "{\n  \"bc_id\": \"B\",\n  \"advertiser_id\": \"%s\",\n  \"catalog_id\": \"C\"\n}\n";
  auto bodyWith = [&](const std::string& a) {
    std::string b = body3;
    b.replace(b.find("%s"), 2, a);
    return b;
  };
  const std::vector<Case> cases = {
      {{"--dry-run"}, {}, bodyWith(kTestAdvertiser), kBodyBanner, 0},
      {{"--dry-run", "--advertiser-id=A7"}, {}, bodyWith("A7"), kBodyBanner, 0},
      {{"--dry-run", "--advertiser-id="}, {{"QUAZEL_ADVERTISER_ID", "E1"}}, bodyWith("E1"), kBodyBanner, 0},
      {{"--dry-run"}, {{"QUAZEL_ADVERTISER_ID", ""}}, "", kAdvertiserGuard, 1},
      {{"--dry-run", "--advertiser-id=A7"}, {{"QUAZEL_ACCESS_TOKEN", ""}}, "", "", 1},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(with({"catalog", "capitalize", "--bc-id=B", "--catalog-id=C"}, c.args), "", c.env);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    if (c.env.count("QUAZEL_ACCESS_TOKEN")) {
      EXPECT_EQ(r.err.rfind("Error: QZCLI_TOKEN_MISSING", 0), 0u);
      EXPECT_NE(r.err.find("--account-id=A7\n"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, c.err);
    }
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(CatalogCapitalize, SendsTheThreeKeysAndConfirms) {
  ApiEnv env;
  env.server().on("/catalog/capitalize/", Reply::ok("{}"));
  auto r = env.run({"catalog", "capitalize", "--bc-id=B", "--catalog-id=C", "--advertiser-id=A", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","advertiser_id":"A","catalog_id":"C"})");
  EXPECT_EQ(r.out, "catalog C migrated from advertiser A to bc B\n");
  EXPECT_EQ(r.err, "OK\nverify with: qzcli catalog get --bc-id=B --catalog-id=C\n");
  r = env.run({"catalog", "capitalize", "--bc-id=B", "--catalog-id=C"});
  EXPECT_EQ(r.out, "{}\n");
  r = env.run({"catalog", "capitalize", "--bc-id=", "--catalog-id=C"});
  EXPECT_EQ(r.err, "Error: bc_id is required\n");
}

TEST(CatalogDeleteUpdate, DryRunsTestNothingAndHumanConfirms) {
  ApiEnv env;
  auto r = env.run({"catalog", "delete", "--bc-id=", "--catalog-id=C", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"\",\n  \"catalog_id\": \"C\"\n}\n");
  r = env.run({"catalog", "update", "--bc-id=B", "--catalog-id=C", "--name=A&B", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"name\": \"A\\u0026B\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/catalog/delete/", Reply::ok(R"({"catalog_id":"C"})"));
  env.server().on("/catalog/update/", Reply::ok(R"({"catalog_id":"C"})"));
  r = env.run({"catalog", "delete", "--bc-id=B", "--catalog-id=C", "--human"});
  EXPECT_EQ(r.out, "catalog C deleted\n");
  EXPECT_EQ(r.err, "OK\n");
  r = env.run({"catalog", "update", "--bc-id=B", "--catalog-id=C", "--name=New \"one\"", "--human"});
  EXPECT_EQ(r.out, "catalog C renamed to \"New \\\"one\\\"\"\n");
  EXPECT_EQ(r.err, "OK\n");
  auto sent = env.server().requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].body, R"({"bc_id":"B","catalog_id":"C"})");
  EXPECT_EQ(sent[1].body, R"({"bc_id":"B","catalog_id":"C","name":"New \"one\""})");
}

TEST(CatalogGroup, PlatformErrorAndChildrenInOrder) {
  ApiEnv env;
  env.server().on("/catalog/get/", Reply::apiError(40002, "no bc", "rid-7"));
  auto r = env.run({"catalog", "get", "--bc-id=B", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"no bc\" request_id=rid-7\n");
  r = env.run({"catalog"});
  EXPECT_EQ(r.status, 0);
  for (const char* child : {"available-country-get", "capitalize", "create", "delete", "eventsource-bind-get", "feed",
                            "get", "insight-category-get", "insight", "lexicon-get", "location-currency-get",
                            "overview", "product", "set", "update", "video", "video-package-get"})
    EXPECT_NE(r.out.find(std::string("  ") + child + " "), std::string::npos) << child;
}

}  // namespace QZ_TU
