#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = std::string(R"("advertiser_id":")") + kTestAdvertiser + "\"";

TEST(InventoryFiltersGet, QueryAndHuman) {
  struct Case {
    std::string data;
    bool human;
    std::string out;
  };
  const std::vector<Case> cases = {
      {R"({"brand_safety_type":"STANDARD_INVENTORY","cover_all_ad_objectives":true})", false,
       "{\n  \"brand_safety_type\": \"STANDARD_INVENTORY\",\n  \"cover_all_ad_objectives\": true\n}\n"},
      {R"({"brand_safety_type":"LIMITED_INVENTORY","cover_all_ad_objectives":false,"vertical_sensitivity_id":"7","category_exclusion_ids":["1","2"]})",
       true,
       "brand_safety_type=LIMITED_INVENTORY  cover_all_ad_objectives=false  vertical_sensitivity_id=7  "
       "category_exclusion_ids=[1,2]\n"},
      {R"({"brand_safety_type":"EXPANDED_INVENTORY"})", true,
       "brand_safety_type=EXPANDED_INVENTORY  cover_all_ad_objectives=<unset>  vertical_sensitivity_id=  "
       "category_exclusion_ids=[]\n"},
      {R"({"cover_all_ad_objectives":null})", true,
       "brand_safety_type=  cover_all_ad_objectives=<unset>  vertical_sensitivity_id=  category_exclusion_ids=[]\n"},
  };
  const Sent get{.method = "GET",
                 .path = "/quazel_inventory_filters/get/",
                 .raw_query = std::string("advertiser_id=") + kTestAdvertiser};
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    std::vector<std::string> args = {"quazel-inventory-filters", "get"};
    if (c.human) args.push_back("--human");
    all.push_back({.args = args, .sent = get, .out = c.out, .reply = Reply::ok(c.data)});
  }
  runCommandCases(all, {.reply_path = "/quazel_inventory_filters/get/"});
}

TEST(InventoryFiltersUpdate, BodySent) {
  runBodyCases({"quazel-inventory-filters", "update"}, "/quazel_inventory_filters/update/", {
      {{"--cover-all-ad-objectives=false"}, "", "{" + kAdv + R"(,"cover_all_ad_objectives":false})"},
      {{"--cover-all-ad-objectives"}, "", "{" + kAdv + R"(,"cover_all_ad_objectives":true})"},
      // A tier alone is sent as given; pairing rules are the platform's.
      {{"--cover-all-ad-objectives=true", "--brand-safety-type=STANDARD_INVENTORY"}, "",
       "{" + kAdv + R"(,"cover_all_ad_objectives":true,"brand_safety_type":"STANDARD_INVENTORY"})"},
      {{"--vertical-sensitivity-id=9", "--category-exclusion-ids=1,2", "--category-exclusion-ids=3",
        "--brand-safety-type=LIMITED_INVENTORY", "--cover-all-ad-objectives=false"},
       "", "{" + kAdv +
           R"(,"cover_all_ad_objectives":false,"brand_safety_type":"LIMITED_INVENTORY","category_exclusion_ids":["1","2","3"],"vertical_sensitivity_id":"9"})"},
  }, {R"({"cover_all_ad_objectives":true})", "{\n  \"cover_all_ad_objectives\": true\n}\n"});
}

TEST(InventoryFiltersUpdate, CoverageFlagIsRequired) {
  ApiEnv env;
  auto r = env.run({"quazel-inventory-filters", "update", "--brand-safety-type=STANDARD_INVENTORY"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: required flag(s) \"cover-all-ad-objectives\" not set\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(InventoryFiltersUpdate, DryRun) {
  ApiEnv env;
  auto r = env.run({"quazel-inventory-filters", "update", "--cover-all-ad-objectives=false", "--dry-run"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel\n");
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                       "\",\n  \"cover_all_ad_objectives\": false\n}\n");
  auto full = env.run({"quazel-inventory-filters", "update", "--cover-all-ad-objectives", "--brand-safety-type=A&B",
                       "--category-exclusion-ids=1", "--vertical-sensitivity-id=2", "--dry-run"});
  EXPECT_EQ(full.status, 0) << full.err;
  EXPECT_EQ(full.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                          "\",\n  \"cover_all_ad_objectives\": true,\n  \"brand_safety_type\": \"A\\u0026B\",\n"
                          "  \"category_exclusion_ids\": [\n    \"1\"\n  ],\n  \"vertical_sensitivity_id\": \"2\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(InventoryFiltersUpdate, AnswersAndHuman) {
  const std::string noData = R"({"code":0,"message":"OK","request_id":"r"})";
  struct Case {
    Reply reply;
    bool human;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {Reply::ok("{}"), true, 0, "OK: brand safety settings updated\n", ""},
      // Without data the update succeeds; only the JSON output has nothing to print.
      {Reply::raw(200, "application/json", noData), true, 0, "OK: brand safety settings updated\n", ""},
      {Reply::raw(200, "application/json", noData), false, 1, "", "Error: unexpected end of JSON input\n"},
      {Reply::ok(R"({"brand_safety_type":1})"), true, 1, "",
       "Error: decode response: json: cannot unmarshal number into Go struct field UpdateResponse.brand_safety_type of "
       "type string\n"},
  };
  // Every case sends the update; the failures are the answer's.
  const Sent update{.method = "POST",
                    .path = "/quazel_inventory_filters/update/",
                    .body = "{" + kAdv + R"(,"cover_all_ad_objectives":false})"};
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    std::vector<std::string> args = {"quazel-inventory-filters", "update", "--cover-all-ad-objectives=false"};
    if (c.human) args.push_back("--human");
    all.push_back({.args = args, .sent = update, .status = c.status, .out = c.out, .err = c.err, .reply = c.reply});
  }
  runCommandCases(all, {.reply_path = "/quazel_inventory_filters/update/"});
}

}  // namespace QZ_TU
