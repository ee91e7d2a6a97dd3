/*
 * Tests the category tools: action-category list, interest-category list, targeting-category
 * recommend, and the help printed by a bare `tool`. Each test builds a table of CommandCase values
 * and passes it to runCommandCases. The table compares the sent request, stdout, stderr and exit
 * status against the expected values. Prefix, reply and reply_path options supply what is shared
 * by all cases in a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// With no flags, language and special_industries are expected to be empty. A comma list in
// --special-industries becomes a JSON array string in the query. Language codes are
// case-sensitive: "pt" passes, but "EN" and "hi" are refused. Industries must be upper case. A
// trailing comma makes an empty element at index 1, which is refused by its index.
TEST(ToolActionCategory, QueryAndChecks) {
  runCommandCases(
      {
          {.args = {},
           .sent = Sent{.method = "GET",
                        .path = "/tool/action_category/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"language", ""}, {"special_industries", ""}}},
           .out = "{}\n"},
          {.args = {"--language=pt", "--special-industries=HOUSING,EMPLOYMENT"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/action_category/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"language", "pt"},
                                 {"special_industries", R"(["HOUSING","EMPLOYMENT"])"}}},
           .out = "{}\n"},
          refused({"--language=hi"}, "language \"hi\" not supported (16 codes only)"),
          refused({"--language=EN"}, "language \"EN\" not supported (16 codes only)"),
          refused({"--special-industries=housing"},
                  "special_industries[0] \"housing\" invalid; want HOUSING / EMPLOYMENT / CREDIT"),
          refused({"--special-industries=CREDIT,"},
                  "special_industries[1] \"\" invalid; want HOUSING / EMPLOYMENT / CREDIT"),
      },
      {.prefix = {"tool", "action-category", "list"}, .reply_path = "/tool/action_category/"});
}

// The version must be 1 or 2, so 3 and -1 are refused. With version 2, language "hi" and lowercase
// "housing" are sent unchanged, unlike action-category, which refuses both. --placements becomes a
// JSON array string.
TEST(ToolInterestCategory, QueryAndChecks) {
  runCommandCases(
      {
          {.args = {},
           .sent = Sent{.method = "GET",
                        .path = "/tool/interest_category/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"version", ""}}},
           .out = "{}\n"},
          {.args = {"--version=1", "--placements=PLACEMENT_QUAZEL"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/interest_category/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"version", "1"},
                                 {"placements", R"(["PLACEMENT_QUAZEL"])"}}},
           .out = "{}\n"},
          {.args = {"--version=2", "--language=hi", "--special-industries=housing"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/interest_category/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"version", "2"},
                                 {"language", "hi"},
                                 {"special_industries", R"(["housing"])"}}},
           .out = "{}\n"},
          refused({"--version=3"}, "version must be 1 or 2, got 3"),
          refused({"--version=-1"}, "version must be 1 or 2, got -1"),
      },
      {.prefix = {"tool", "interest-category", "list"}, .reply_path = "/tool/interest_category/"});
}

// The exact raw query for human cases with no optional flags; matching it proves that unset flags
// add no keys.
const std::string kOnlyAdvertiser = std::string("advertiser_id=") + kTestAdvertiser;

// Action rows print id, level, scene and name, padding the scene to a column. Stderr gets a total
// and scene counts. There are three rows but only one video_related, so only one of the two
// spellings of that scene is counted. Interest rows print the length of sub_category_ids as
// children, with 0 when the list is absent. Their total goes to stdout.
TEST(ToolCategories, HumanLayouts) {
  runCommandCases({
      {.args = {"action-category", "list", "--human"},
       .sent = Sent{.method = "GET", .path = "/tool/action_category/", .raw_query = kOnlyAdvertiser},
       .out = "id=1       L1  scene=CREATOR_RELATED  Créateurs\n"
              "id=1234567  L2  scene=VIDEO_RELATED    Video\n"
              "id=9       L1  scene=video_related    odd\n",
       .err = "total=3  creator_related=1  video_related=1\n",
       .reply = Reply::ok(R"({"action_categories":[
                    {"action_category_id":"1","level":1,"action_scene":"CREATOR_RELATED","name":"Créateurs"},
                    {"action_category_id":"1234567","level":2,"action_scene":"VIDEO_RELATED","name":"Video"},
                    {"action_category_id":"9","level":1,"action_scene":"video_related","name":"odd"}]})")},
      {.args = {"interest-category", "list", "--human"},
       .sent = Sent{.method = "GET", .path = "/tool/interest_category/", .raw_query = kOnlyAdvertiser},
       .out = "id=100       L1  Games  children=2\n"
              "id=200       L2  Cards  children=0\n"
              "total 2\n",
       .reply = Reply::ok(R"({"interest_categories":[
                    {"interest_category_id":"100","level":1,"interest_category_name":"Games","sub_category_ids":["1","2"]},
                    {"interest_category_id":"200","level":2,"interest_category_name":"Cards"}]})")},
  }, {.prefix = {"tool"}});
}

// The POST body is advertiser_id, then region_codes as an array, then app_id only when it is
// non-empty ("--app-id=" is dropped). An empty region element is refused by its index, an empty
// flag is refused as required, and an absent flag is refused by the parser. In human mode an
// interest with no placements prints "(all)", and stderr counts interests, actions and each scene.
TEST(ToolTargetingCategoryRecommend, BodyChecksAndHumanLayout) {
  const std::string adv = std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(",)";
  // Builds the expected POST to the recommend path from a body string.
  const auto post = [](std::string body) {
    return Sent{.method = "POST", .path = "/tool/targeting_category/recommend/", .body = std::move(body)};
  };
  runCommandCases(
      {
          {.args = {"--region-codes=US"}, .sent = post(adv + R"("region_codes":["US"]})"), .out = "{}\n"},
          {.args = {"--region-codes=US,JP", "--app-id=77"},
           .sent = post(adv + R"("region_codes":["US","JP"],"app_id":"77"})"),
           .out = "{}\n"},
          {.args = {"--region-codes=US", "--app-id="}, .sent = post(adv + R"("region_codes":["US"]})"), .out = "{}\n"},
          {.args = {"--region-codes=US,"}, .status = 1, .err = "Error: region_codes[1] is empty\n"},
          {.args = {"--region-codes="}, .status = 1, .err = "Error: region_codes is required (e.g. [\"US\"])\n"},
          // A missing --region-codes is refused by the parser.
          {.args = {}, .status = 1, .err = "Error: required flag(s) \"region-codes\" not set\n"},
          {.args = {"--region-codes=US", "--human"},
           .sent = post(adv + R"("region_codes":["US"]})"),
           .out = "=== interest_categories ===\n"
                  "  id=11          Sport  placements=[A B]\n"
                  "  id=12          Food  placements=(all)\n"
                  "=== action_categories ===\n"
                  "  id=21          scene=CREATOR_RELATED  Follow\n"
                  "  id=22          scene=VIDEO_RELATED    Watch\n",
           .err = "interests=2  actions=2 (creator=1 video=1, no hashtag from this endpoint — use 'tool hashtag "
                  "recommend')\n",
           .reply = Reply::ok(R"({"interest_categories":[
                    {"interest_category_id":"11","interest_category_name":"Sport","placements":["A","B"]},
                    {"interest_category_id":"12","interest_category_name":"Food"}],
                   "action_categories":[
                    {"action_category_id":"21","scene":"CREATOR_RELATED","action_category_name":"Follow"},
                    {"action_category_id":"22","scene":"VIDEO_RELATED","action_category_name":"Watch"}]})")},
      },
      {.prefix = {"tool", "targeting-category", "recommend"},
       .reply = Reply::ok("{}"),
       .reply_path = "/tool/targeting_category/recommend/"});
}

// Running `tool` alone prints the group's help to stdout with a zero status, including the shared
// global flags text from kGlobalFlagsHelp.
TEST(ToolGroup, AlonePrintsHelp) {
  runCommandCases({
      {.args = {"tool"},
       .out = "Quazel Marketing API tools (region, targeting, language, interest-category, interest-keyword, "
              "action-category, hashtag, targeting-category, search-keyword, diagnosis, os-version, device-model, "
              "carrier, contextual-tag, content-exclusion, bid, vbo-status, brand-safety, url-validate, "
              "phone-region-code, timezone)\n"
              "\n"
              "Usage:\n"
              "  qzcli tool [command]\n"
              "\n"
              "Available Commands:\n"
              "  action-category    Action category enumeration (GET /tool/action_category/)\n"
              "  bid                Bid suggestion (POST /tool/bid/recommend/)\n"
              "  brand-safety       Brand-safety partner authorization helpers\n"
              "  carrier            Mobile carrier enumeration (GET /tool/carrier/)\n"
              "  content-exclusion  Content exclusion + vertical sensitivity categories "
              "(GET /tool/content_exclusion/get/)\n"
              "  contextual-tag     Contextual targeting tags (whitelist; REACH / VIDEO_VIEWS / RF_REACH)\n"
              "  device-model       Device model enumeration (GET /tool/device_model/)\n"
              "  diagnosis          Search Ads health diagnosis + ad-group diagnosis\n"
              "  hashtag            Hashtag-targeting helpers (recommend, info)\n"
              "  interest-category  Interest category enumeration (GET /tool/interest_category/)\n"
              "  interest-keyword   Interest keyword (other interests) discovery\n"
              "  language           List audience targeting language codes (GET /tool/language/)\n"
              "  open-url           Convert a Quazel web URL to its in-app deep link (GET /tool/open_url/)\n"
              "  os-version         OS version enumeration (GET /tool/os_version/)\n"
              "  phone-region-code  List phone region codes "
              "(country code + ISO + calling code, GET /tool/phone_region_code/)\n"
              "  region             List targetable regions for given objective + placements (GET /tool/region/)\n"
              "  search-keyword     Search Ads keyword recommendation / idea exploration\n"
              "  targeting          Targeting helpers (search GEO IDs, look up by ID, list ISPs by country, etc.)\n"
              "  targeting-category Recommended targeting categories (interest + action) by region/app\n"
              "  timezone           List supported timezones with GMT offsets (GET /tool/timezone/)\n"
              "  url-validate       Validate iOS Universal Link / Android App Link / custom URL scheme "
              "(GET /tool/url_validate/)\n"
              "  vbo-status         Check Value-Based Optimization (VBO) support for given adgroup config "
              "(GET /tool/vbo_status/)\n"
              "\n"
              "Flags:\n"
              "  -h, --help   help for tool\n"
              "\n" +
              kGlobalFlagsHelp +
              "\n"
              "Use \"qzcli tool [command] --help\" for more information about a command.\n"},
  });
}

}  // namespace QZ_TU
