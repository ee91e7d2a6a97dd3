/*
 * Tests for the quazel-inventory-filters get and update commands, all driven by runCommandCases.
 * Get is checked for its advertiser-only query and for its JSON and human printing when fields are
 * missing or null. Update is checked for the POST body built from its flags and the required
 * coverage flag. Dry runs print the body without checking values, and the update answers cover
 * both successful and failing printing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// JSON fragment spliced right after the opening brace of each expected update body, so
// advertiser_id always comes first.
const std::string kAdv = std::string(R"("advertiser_id":")") + kTestAdvertiser + "\"";

TEST(InventoryFiltersGet, QueryAndHuman) {
  const Sent get{.method = "GET",
                 .path = "/quazel_inventory_filters/get/",
                 .raw_query = std::string("advertiser_id=") + kTestAdvertiser};
  // In human mode, string IDs print without quotes ("7" as 7, ["1","2"] as [1,2]). An absent or
  // null cover_all_ad_objectives shows <unset>, and other missing fields print empty or as [].
  runCommandCases(
      {
          {.sent = get,
           .out = "{\n  \"brand_safety_type\": \"STANDARD_INVENTORY\",\n  \"cover_all_ad_objectives\": true\n}\n",
           .reply = Reply::ok(R"({"brand_safety_type":"STANDARD_INVENTORY","cover_all_ad_objectives":true})")},
          {.args = {"--human"},
           .sent = get,
           .out = "brand_safety_type=LIMITED_INVENTORY  cover_all_ad_objectives=false  vertical_sensitivity_id=7  "
                  "category_exclusion_ids=[1,2]\n",
           .reply = Reply::ok(R"({"brand_safety_type":"LIMITED_INVENTORY","cover_all_ad_objectives":false,)"
                              R"("vertical_sensitivity_id":"7","category_exclusion_ids":["1","2"]})")},
          {.args = {"--human"},
           .sent = get,
           .out = "brand_safety_type=EXPANDED_INVENTORY  cover_all_ad_objectives=<unset>  vertical_sensitivity_id=  "
                  "category_exclusion_ids=[]\n",
           .reply = Reply::ok(R"({"brand_safety_type":"EXPANDED_INVENTORY"})")},
          {.args = {"--human"},
           .sent = get,
           .out = "brand_safety_type=  cover_all_ad_objectives=<unset>  vertical_sensitivity_id=  "
                  "category_exclusion_ids=[]\n",
           .reply = Reply::ok(R"({"cover_all_ad_objectives":null})")},
      },
      {.prefix = {"quazel-inventory-filters", "get"}, .reply_path = "/quazel_inventory_filters/get/"});
}

TEST(InventoryFiltersUpdate, BodySent) {
  const std::string printed = "{\n  \"cover_all_ad_objectives\": true\n}\n";
  // Body keys follow a fixed order whatever the flag order: advertiser, coverage, brand safety,
  // category IDs, then vertical ID. A bare --cover-all-ad-objectives means true. Comma lists and
  // repeated --category-exclusion-ids flags merge into one string array, so 1,2 then 3 gives
  // ["1","2","3"].
  runCommandCases(
      {
          {.args = {"--cover-all-ad-objectives=false"},
           .sent = Sent{.method = "POST",
                        .path = "/quazel_inventory_filters/update/",
                        .body = "{" + kAdv + R"(,"cover_all_ad_objectives":false})"},
           .out = printed},
          {.args = {"--cover-all-ad-objectives"},
           .sent = Sent{.method = "POST",
                        .path = "/quazel_inventory_filters/update/",
                        .body = "{" + kAdv + R"(,"cover_all_ad_objectives":true})"},
           .out = printed},
          // A tier alone is sent as given; pairing rules are the platform's.
          {.args = {"--cover-all-ad-objectives=true", "--brand-safety-type=STANDARD_INVENTORY"},
           .sent = Sent{.method = "POST",
                        .path = "/quazel_inventory_filters/update/",
                        .body = "{" + kAdv +
                                R"(,"cover_all_ad_objectives":true,"brand_safety_type":"STANDARD_INVENTORY"})"},
           .out = printed},
          {.args = {"--vertical-sensitivity-id=9", "--category-exclusion-ids=1,2", "--category-exclusion-ids=3",
                    "--brand-safety-type=LIMITED_INVENTORY", "--cover-all-ad-objectives=false"},
           .sent =
               Sent{
                   .method = "POST",
                   .path = "/quazel_inventory_filters/update/",
                   .body =
                       "{" + kAdv +
                       R"(,"cover_all_ad_objectives":false,"brand_safety_type":"LIMITED_INVENTORY","category_exclusion_ids":["1","2","3"],"vertical_sensitivity_id":"9"})"},
           .out = printed},
      },
      {.prefix = {"quazel-inventory-filters", "update"},
       .reply = Reply::ok(R"({"cover_all_ad_objectives":true})"),
       .reply_path = "/quazel_inventory_filters/update/"});
}

// Without the coverage flag the parser refuses the command, even when a tier is given.
TEST(InventoryFiltersUpdate, CoverageFlagIsRequired) {
  runCommandCases(
      {refused({"--brand-safety-type=STANDARD_INVENTORY"}, "required flag(s) \"cover-all-ad-objectives\" not set")},
      {.prefix = {"quazel-inventory-filters", "update"}});
}

TEST(InventoryFiltersUpdate, DryRun) {
  const std::string banner = "DRY RUN: not calling Quazel\n";
  runCommandCases(
      {
          {.args = {"quazel-inventory-filters", "update", "--cover-all-ad-objectives=false"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"cover_all_ad_objectives\": false\n}\n",
           .err = banner},
          {.args = {"quazel-inventory-filters", "update", "--cover-all-ad-objectives", "--brand-safety-type=A&B",
                    "--category-exclusion-ids=1", "--vertical-sensitivity-id=2"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"cover_all_ad_objectives\": true,\n  \"brand_safety_type\": \"A\\u0026B\",\n"
                  "  \"category_exclusion_ids\": [\n    \"1\"\n  ],\n  \"vertical_sensitivity_id\": \"2\"\n}\n",
           .err = banner},
      },
      {.suffix = {"--dry-run"}});
}

TEST(InventoryFiltersUpdate, AnswersAndHuman) {
  // Success envelope with no data field. With it, --human succeeds but JSON output fails.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK","request_id":"r"})");
  // Every case sends the update; the failures are the answer's.
  const Sent update{.method = "POST",
                    .path = "/quazel_inventory_filters/update/",
                    .body = "{" + kAdv + R"(,"cover_all_ad_objectives":false})"};
  // The prefix already holds --cover-all-ad-objectives=false, so every case expects the same body.
  // Human mode prints a fixed OK line for {} and for missing data. A number in brand_safety_type
  // fails to decode into its string field and exits 1.
  runCommandCases(
      {
          {.args = {"--human"}, .sent = update, .out = "OK: brand safety settings updated\n", .reply = Reply::ok("{}")},
          // Without data the update succeeds; only the JSON output has nothing to print.
          {.args = {"--human"}, .sent = update, .out = "OK: brand safety settings updated\n", .reply = noData},
          {.sent = update, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = noData},
          {.args = {"--human"},
           .sent = update,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
                  "UpdateResponse.brand_safety_type of type string\n",
           .reply = Reply::ok(R"({"brand_safety_type":1})")},
      },
      {.prefix = {"quazel-inventory-filters", "update", "--cover-all-ad-objectives=false"},
       .reply_path = "/quazel_inventory_filters/update/"});
}

}  // namespace QZ_TU
