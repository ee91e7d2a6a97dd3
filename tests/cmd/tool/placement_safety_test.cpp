/*
 * Checks the tool commands for contextual tags and content exclusions by running command lines
 * through runCommandCases. The shared prefix goes before each case's flags. Each case states
 * either the GET request and stdout it must produce, or, through refused, the error message it
 * must stop with. The lookup tests pin which enum values each command accepts, how comma lists
 * become JSON arrays in the query, and which check fires first when two could apply. The
 * human-layout test feeds scripted JSON replies with --human added, and pins the exact columns on
 * stdout and the summary line on stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The contextual-tag commands accept only REACH, VIDEO_VIEWS and RF_REACH as the objective.
// ENGAGEMENT and NO_BRAND_SAFETY are refused here, although the content-exclusion list accepts
// both.
TEST(ToolContextualTag, QueryAndChecks) {
  // --region-codes=US is sent as the JSON array ["US"], while keys expected with an empty value
  // belong to flags the case does not give. With objective REACH, the bad value standard gets the
  // invalid-value error rather than the RF_REACH-only error, so the value check runs before the
  // objective cross-check. The trailing comma in US, leaves an empty second item, so the error
  // names region_codes[1].
  runCommandCases(
      {
          {.args = {"--objective-type=REACH"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/contextual_tag/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"objective_type", "REACH"},
                                 {"region_codes", ""},
                                 {"brand_safety_type", ""}}},
           .out = "{}\n"},
          {.args = {"--objective-type=RF_REACH", "--rf-campaign-type=STANDARD", "--region-codes=US",
                    "--brand-safety-type=LIMITED_INVENTORY"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/contextual_tag/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"rf_campaign_type", "STANDARD"},
                                 {"region_codes", R"(["US"])"},
                                 {"brand_safety_type", "LIMITED_INVENTORY"}}},
           .out = "{}\n"},
          refused({"--objective-type="}, "objective_type is required (REACH / VIDEO_VIEWS / RF_REACH)"),
          refused({"--objective-type=ENGAGEMENT"},
                  "objective_type \"ENGAGEMENT\" invalid; want REACH / VIDEO_VIEWS / RF_REACH"),
          refused({"--objective-type=REACH", "--brand-safety-type=NO_BRAND_SAFETY"},
                  "brand_safety_type \"NO_BRAND_SAFETY\" invalid; want EXPANDED_INVENTORY / STANDARD_INVENTORY / "
                  "LIMITED_INVENTORY"),
          refused({"--objective-type=REACH", "--rf-campaign-type=STANDARD"},
                  "rf_campaign_type only meaningful when objective_type=RF_REACH (got objective_type=REACH)"),
          refused({"--objective-type=RF_REACH", "--rf-campaign-type=standard"},
                  "rf_campaign_type \"standard\" invalid; want STANDARD or TAMBRY"),
          refused({"--objective-type=REACH", "--rf-campaign-type=standard"},
                  "rf_campaign_type \"standard\" invalid; want STANDARD or TAMBRY"),
          refused({"--objective-type=REACH", "--region-codes=US,"}, "region_codes[1] is empty"),
      },
      {.prefix = {"tool", "contextual-tag", "list"}, .reply_path = "/tool/contextual_tag/get/"});
  // Ids stay strings in the JSON array: 1,2 is sent as ["1","2"]. A leading comma makes index 0
  // the empty item. An empty flag value hits the at-least-1 error instead of an empty-item error.
  runCommandCases(
      {
          {.args = {"--contextual-tag-ids=1,2"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/contextual_tag/info/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"contextual_tag_ids", R"(["1","2"])"}}},
           .out = "{}\n"},
          refused({"--contextual-tag-ids="}, "contextual_tag_ids is required (at least 1)"),
          refused({"--contextual-tag-ids=,1"}, "contextual_tag_ids[0] is empty"),
      },
      {.prefix = {"tool", "contextual-tag", "info"}, .reply_path = "/tool/contextual_tag/info/"});
}

// Content exclusion takes a different objective set: ENGAGEMENT replaces RF_REACH. It also adds
// NO_BRAND_SAFETY to the brand-safety values.
TEST(ToolContentExclusion, QueryAndChecks) {
  // The REACH case with no brand-safety flag expects brand_safety_type empty, just as the
  // contextual-tag list does. Lower-case limited_inventory is refused, so enum values must match
  // exactly, case included.
  runCommandCases(
      {
          {.args = {"--objective-type=ENGAGEMENT", "--brand-safety-type=NO_BRAND_SAFETY"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/content_exclusion/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"objective_type", "ENGAGEMENT"},
                                 {"brand_safety_type", "NO_BRAND_SAFETY"}}},
           .out = "{}\n"},
          {.args = {"--objective-type=REACH"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/content_exclusion/get/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"brand_safety_type", ""}}},
           .out = "{}\n"},
          refused({"--objective-type="}, "objective_type is required (REACH / VIDEO_VIEWS / ENGAGEMENT)"),
          refused({"--objective-type=RF_REACH"},
                  "objective_type \"RF_REACH\" invalid; want REACH / VIDEO_VIEWS / ENGAGEMENT"),
          refused({"--objective-type=REACH", "--brand-safety-type=limited_inventory"},
                  "brand_safety_type \"limited_inventory\" invalid; want NO_BRAND_SAFETY / EXPANDED_INVENTORY / "
                  "STANDARD_INVENTORY / LIMITED_INVENTORY"),
      },
      {.prefix = {"tool", "content-exclusion", "list"}, .reply_path = "/tool/content_exclusion/get/"});
  // 200,1001 becomes ["200","1001"]. In 1, the empty item is the second one, hence
  // category_ids[1].
  runCommandCases(
      {
          {.args = {"--category-ids=200,1001"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/content_exclusion/info/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"category_ids", R"(["200","1001"])"}}},
           .out = "{}\n"},
          refused({"--category-ids="}, "category_ids is required (at least 1)"),
          refused({"--category-ids=1,"}, "category_ids[1] is empty"),
      },
      {.prefix = {"tool", "content-exclusion", "info"}, .reply_path = "/tool/content_exclusion/info/"});
}

// The human layouts use a fixed advertiser id in raw_query, so these expectations spell the whole
// query string rather than checking single keys.
TEST(ToolContextualTagAndContentExclusion, HumanLayouts) {
  // Both list expectations hold the same query, the advertiser plus objective_type, because REACH
  // is the only flag given. They differ only in path.
  const Sent tags{.method = "GET",
                  .path = "/tool/contextual_tag/get/",
                  .raw_query = "advertiser_id=1234567890&objective_type=REACH"};
  const Sent exclusions{.method = "GET",
                        .path = "/tool/content_exclusion/get/",
                        .raw_query = "advertiser_id=1234567890&objective_type=REACH"};
  // The prefix here is just tool, so each case names its own subcommand, and --human goes on every
  // case. Cases without a reply of their own get the default with an empty contextual_tag_list.
  // Those two total=0 cases show that the info and list commands print different hints for an
  // empty result. A tag lacking region_codes, objective_types or description prints empty brackets
  // and no indented second line. The exclusion reply lacks vertical_sensitivity_list, so that
  // section prints its empty hint and a count of 0. Info shortens CATEGORY_TYPE_EXCLUSION and
  // CATEGORY_TYPE_VERTICAL to EXCLUSION and VERTICAL, and prints OTHER as given.
  runCommandCases(
      {
          {.args = {"contextual-tag", "list", "--objective-type=REACH"},
           .sent = tags,
           .out = "id=101     PREMIUM    MAX_TAMBRY  ONLINE    regions=[US CA]  obj=[REACH]  Sports\n"
                  "        All sports\n"
                  "id=102     GENERAL    CUSTOM      OFFLINE   regions=[]  obj=[]  Food\n",
           .err = "total=2  online=1\n",
           .reply = Reply::ok(R"({"contextual_tag_list":[
                    {"contextual_tag_id":"101","type":"PREMIUM","content_lineup_type":"MAX_TAMBRY","status":"ONLINE",
                     "region_codes":["US","CA"],"objective_types":["REACH"],"name":"Sports","description":"All sports"},
                    {"contextual_tag_id":"102","type":"GENERAL","content_lineup_type":"CUSTOM","status":"OFFLINE","name":"Food"}]})")},
          {.args = {"contextual-tag", "info", "--contextual-tag-ids=9"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/contextual_tag/info/",
                        .raw_query = "advertiser_id=1234567890&contextual_tag_ids=%5B%229%22%5D"},
           .err = "total=0  online=0 (empty list often means account is not on the contextual-tag whitelist, or none "
                  "of the IDs exist)\n"},
          {.args = {"contextual-tag", "list", "--objective-type=REACH"},
           .sent = tags,
           .err = "total=0  online=0 (empty list often means account is not on the contextual-tag whitelist; contact "
                  "Quazel rep)\n"},
          {.args = {"content-exclusion", "list", "--objective-type=REACH"},
           .sent = exclusions,
           .out = "=== excluded_category_list (CATEGORY_TYPE_EXCLUSION) ===\n"
                  "  id=200     regions=[US]  Youth\n"
                  "        Kids\n"
                  "=== vertical_sensitivity_list (CATEGORY_TYPE_VERTICAL) ===\n"
                  "  (empty — needs brand_safety_type=STANDARD_INVENTORY or LIMITED_INVENTORY + whitelist)\n",
           .err = "excluded=1  vertical_sensitivity=0\n",
           .reply = Reply::ok(R"({"excluded_category_list":[
                    {"category_id":"200","category_name":"Youth","supported_regions":["US"],"description":"Kids"}]})")},
          {.args = {"content-exclusion", "info", "--category-ids=200"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/content_exclusion/info/",
                        .raw_query = "advertiser_id=1234567890&category_ids=%5B%22200%22%5D"},
           .out = "id=200     EXCLUSION  regions=[]  Youth\n"
                  "id=1001    VERTICAL   regions=[US GB]  Beauty\n"
                  "id=7       OTHER      regions=[]  Odd\n",
           .err = "total=3\n",
           .reply = Reply::ok(R"({"content_exclusion_list":[
                    {"category_id":"200","category_name":"Youth","category_type":"CATEGORY_TYPE_EXCLUSION"},
                    {"category_id":"1001","category_name":"Beauty","category_type":"CATEGORY_TYPE_VERTICAL","supported_regions":["US","GB"]},
                    {"category_id":"7","category_name":"Odd","category_type":"OTHER"}]})")},
      },
      {.prefix = {"tool"}, .suffix = {"--human"}, .reply = Reply::ok(R"({"contextual_tag_list":[]})")});
}

}  // namespace QZ_TU
