#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(ToolContextualTag, QueryAndChecks) {
  runQueryCases({"tool", "contextual-tag", "list"}, "/tool/contextual_tag/get/",
           {
               {{"--objective-type=REACH"}, "", {{"objective_type", "REACH"}, {"region_codes", ""}, {"brand_safety_type", ""}}},
               {{"--objective-type=RF_REACH", "--rf-campaign-type=STANDARD", "--region-codes=US",
                 "--brand-safety-type=LIMITED_INVENTORY"},
                "",
                {{"rf_campaign_type", "STANDARD"}, {"region_codes", R"(["US"])"},
                 {"brand_safety_type", "LIMITED_INVENTORY"}}},
               {{"--objective-type="}, "objective_type is required (REACH / VIDEO_VIEWS / RF_REACH)"},
               {{"--objective-type=ENGAGEMENT"}, "objective_type \"ENGAGEMENT\" invalid; want REACH / VIDEO_VIEWS / RF_REACH"},
               {{"--objective-type=REACH", "--brand-safety-type=NO_BRAND_SAFETY"},
                "brand_safety_type \"NO_BRAND_SAFETY\" invalid; want EXPANDED_INVENTORY / STANDARD_INVENTORY / "
                "LIMITED_INVENTORY"},
               {{"--objective-type=REACH", "--rf-campaign-type=STANDARD"},
                "rf_campaign_type only meaningful when objective_type=RF_REACH (got objective_type=REACH)"},
               {{"--objective-type=RF_REACH", "--rf-campaign-type=standard"},
                "rf_campaign_type \"standard\" invalid; want STANDARD or TAMBRY"},
               {{"--objective-type=REACH", "--rf-campaign-type=standard"},
                "rf_campaign_type \"standard\" invalid; want STANDARD or TAMBRY"},
               {{"--objective-type=REACH", "--region-codes=US,"}, "region_codes[1] is empty"},
           });
  runQueryCases({"tool", "contextual-tag", "info"}, "/tool/contextual_tag/info/",
           {
               {{"--contextual-tag-ids=1,2"}, "", {{"contextual_tag_ids", R"(["1","2"])"}}},
               {{"--contextual-tag-ids="}, "contextual_tag_ids is required (at least 1)"},
               {{"--contextual-tag-ids=,1"}, "contextual_tag_ids[0] is empty"},
           });
}

TEST(ToolContentExclusion, QueryAndChecks) {
  runQueryCases({"tool", "content-exclusion", "list"}, "/tool/content_exclusion/get/",
           {
               {{"--objective-type=ENGAGEMENT", "--brand-safety-type=NO_BRAND_SAFETY"},
                "",
                {{"objective_type", "ENGAGEMENT"}, {"brand_safety_type", "NO_BRAND_SAFETY"}}},
               {{"--objective-type=REACH"}, "", {{"brand_safety_type", ""}}},
               {{"--objective-type="}, "objective_type is required (REACH / VIDEO_VIEWS / ENGAGEMENT)"},
               {{"--objective-type=RF_REACH"}, "objective_type \"RF_REACH\" invalid; want REACH / VIDEO_VIEWS / ENGAGEMENT"},
               {{"--objective-type=REACH", "--brand-safety-type=limited_inventory"},
                "brand_safety_type \"limited_inventory\" invalid; want NO_BRAND_SAFETY / EXPANDED_INVENTORY / "
                "STANDARD_INVENTORY / LIMITED_INVENTORY"},
           });
  runQueryCases({"tool", "content-exclusion", "info"}, "/tool/content_exclusion/info/",
           {
               {{"--category-ids=200,1001"}, "", {{"category_ids", R"(["200","1001"])"}}},
               {{"--category-ids="}, "category_ids is required (at least 1)"},
               {{"--category-ids=1,"}, "category_ids[1] is empty"},
           });
}

TEST(ToolContextualTag, HumanLayouts) {
  ApiEnv env;
  env.server().on("/tool/contextual_tag/get/",
                  Reply::ok(R"({"contextual_tag_list":[
                    {"contextual_tag_id":"101","type":"PREMIUM","content_lineup_type":"MAX_TAMBRY","status":"ONLINE",
                     "region_codes":["US","CA"],"objective_types":["REACH"],"name":"Sports","description":"All sports"},
                    {"contextual_tag_id":"102","type":"GENERAL","content_lineup_type":"CUSTOM","status":"OFFLINE","name":"Food"}]})"));
  env.server().on("/tool/contextual_tag/info/", Reply::ok(R"({"contextual_tag_list":[]})"));
  auto r = env.run({"tool", "contextual-tag", "list", "--objective-type=REACH", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id=101     PREMIUM    MAX_TAMBRY  ONLINE    regions=[US CA]  obj=[REACH]  Sports\n"
            "        All sports\n"
            "id=102     GENERAL    CUSTOM      OFFLINE   regions=[]  obj=[]  Food\n");
  EXPECT_EQ(r.err, "total=2  online=1\n");
  r = env.run({"tool", "contextual-tag", "info", "--contextual-tag-ids=9", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "total=0  online=0 (empty list often means account is not on the contextual-tag whitelist, or none of the "
            "IDs exist)\n");
  env.server().on("/tool/contextual_tag/get/", Reply::ok(R"({"contextual_tag_list":[]})"));
  r = env.run({"tool", "contextual-tag", "list", "--objective-type=REACH", "--human"});
  EXPECT_EQ(r.err,
            "total=0  online=0 (empty list often means account is not on the contextual-tag whitelist; contact Quazel "
            "rep)\n");
}

TEST(ToolContentExclusion, HumanLayouts) {
  ApiEnv env;
  env.server().on("/tool/content_exclusion/get/",
                  Reply::ok(R"({"excluded_category_list":[
                    {"category_id":"200","category_name":"Youth","supported_regions":["US"],"description":"Kids"}]})"));
  env.server().on("/tool/content_exclusion/info/",
                  Reply::ok(R"({"content_exclusion_list":[
                    {"category_id":"200","category_name":"Youth","category_type":"CATEGORY_TYPE_EXCLUSION"},
                    {"category_id":"1001","category_name":"Beauty","category_type":"CATEGORY_TYPE_VERTICAL","supported_regions":["US","GB"]},
                    {"category_id":"7","category_name":"Odd","category_type":"OTHER"}]})"));
  auto r = env.run({"tool", "content-exclusion", "list", "--objective-type=REACH", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "=== excluded_category_list (CATEGORY_TYPE_EXCLUSION) ===\n"
            "  id=200     regions=[US]  Youth\n"
            "        Kids\n"
            "=== vertical_sensitivity_list (CATEGORY_TYPE_VERTICAL) ===\n"
            "  (empty — needs brand_safety_type=STANDARD_INVENTORY or LIMITED_INVENTORY + whitelist)\n");
  EXPECT_EQ(r.err, "excluded=1  vertical_sensitivity=0\n");
  r = env.run({"tool", "content-exclusion", "info", "--category-ids=200", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "id=200     EXCLUSION  regions=[]  Youth\n"
            "id=1001    VERTICAL   regions=[US GB]  Beauty\n"
            "id=7       OTHER      regions=[]  Odd\n");
  EXPECT_EQ(r.err, "total=3\n");
}

}  // namespace QZ_TU
