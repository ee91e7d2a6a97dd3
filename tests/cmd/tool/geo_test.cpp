/*
 * Exercises the tool region command and the tool targeting search, info and list commands through
 * runCommandCases, which takes a list of cases plus shared options. Each case gives the arguments
 * after the shared prefix and one of two things. It either states the request it expects (method,
 * path, and query keys, raw query or JSON body) along with the printed output, or, through
 * refused, the message that rejects the arguments. The shared options add the command prefix, a
 * suffix such as --human, a canned reply with its path, or environment overrides. kAdv, join,
 * manyIDs and pad build the expected bodies, long argument lists and column padding the cases
 * share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Opening of every expected JSON body, up to and including the comma after advertiser_id; cases
// append the remaining fields and the closing brace.
const std::string kAdv = std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(",)";

// Takes a by value so the caller's list is untouched, e.g. join(fuzzy, {"--keywords=Paris"})
// yields the three fuzzy flags followed by the keyword flag.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// n comma-separated keywords k0,k1,...
std::string manyIDs(int n) {
  std::string s;
  // manyIDs(3) yields "0,1,2"; manyIDs(1000) lands exactly on the 1000-item limits tested below
  // and manyIDs(1001) goes one past them.
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(i);
  return s;
}

// Expected human columns are padded to a fixed width, so cases write the value plus pad(width -
// length), e.g. geo_id=2988507 takes pad(8) and geo_id=935317 takes pad(9), both filling 15
// characters.
std::string pad(int n) { return std::string(n, ' '); }

TEST(ToolRegion, QueryAndChecks) {
  // A comma list of placements is sent as one JSON array string in the query, e.g.
  // PLACEMENT_QUAZEL,PLACEMENT_WENDRA becomes ["PLACEMENT_QUAZEL","PLACEMENT_WENDRA"]. The empty
  // values for level_range and language line up with the next test, whose raw query carries
  // neither key, so an empty entry stands for a key that is not sent. The second case leaves
  // objective_type and placements out of keys, so keys that are not listed go unchecked.
  runCommandCases(
      {
          {.args = {"--objective-type=REACH", "--placements=PLACEMENT_QUAZEL,PLACEMENT_WENDRA"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/region/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"objective_type", "REACH"},
                                 {"placements", R"(["PLACEMENT_QUAZEL","PLACEMENT_WENDRA"])"},
                                 {"level_range", ""},
                                 {"language", ""}}},
           .out = "{}\n"},
          {.args = {"--objective-type=X", "--placements=P", "--level-range=TO_CITY", "--language=zh-CN",
                    "--shopping-ads-type=LIVE", "--promotion-type=WEBSITE", "--promotion-target-type=INSTANT_PAGE",
                    "--operating-system=IOS", "--brand-safety-type=THIRD_PARTY", "--brand-safety-partner=IAS",
                    "--rf-campaign-type=TAMBRY"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/region/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"level_range", "TO_CITY"},
                                 {"language", "zh-CN"},
                                 {"shopping_ads_type", "LIVE"},
                                 {"promotion_type", "WEBSITE"},
                                 {"promotion_target_type", "INSTANT_PAGE"},
                                 {"operating_system", "IOS"},
                                 {"brand_safety_type", "THIRD_PARTY"},
                                 {"brand_safety_partner", "IAS"},
                                 {"rf_campaign_type", "TAMBRY"}}},
           .out = "{}\n"},
          refused({"--objective-type=REACH", "--placements="}, "placements is required"),
          refused({"--objective-type=", "--placements=P"}, "objective_type is required"),
      },
      {.prefix = {"tool", "region"}, .reply_path = "/tool/region/"});
}

TEST(ToolRegion, RequiredOnlySendsThreeKeysAndHumanLayout) {
  // raw_query pins the whole query string, so only advertiser_id, objective_type and placements
  // may appear, in that order, with the array URL-encoded. In --human mode each region_info entry
  // prints location_id, region_code, level and name separated by tabs, then a total line;
  // region_list and support_below_18 do not appear. The shared reply is the empty region_info
  // list, which the first (JSON) case prints indented by two spaces.
  runCommandCases(
      {
          {.args = {"--objective-type=REACH", "--placements=PLACEMENT_QUAZEL"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/region/",
                        .raw_query = std::string("advertiser_id=") + kTestAdvertiser +
                                     "&objective_type=REACH&placements=%5B%22PLACEMENT_QUAZEL%22%5D"},
           .out = "{\n  \"region_info\": []\n}\n"},
          {.args = {"--objective-type=REACH", "--placements=P", "--human"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/region/",
                        .raw_query = std::string("advertiser_id=") + kTestAdvertiser +
                                     "&objective_type=REACH&placements=%5B%22P%22%5D"},
           .out = "6252001\tUS\tCOUNTRY\tUnited States\n"
                  "935317\tRE\tPROVINCE\tRéunion\n"
                  "total 2\n",
           .reply = Reply::ok(R"({"region_list":["US"],"region_info":[
                      {"location_id":"6252001","region_code":"US","level":"COUNTRY","name":"United States"},
                      {"location_id":"935317","region_code":"RE","level":"PROVINCE","name":"Réunion","support_below_18":true}]})")},
      },
      {.prefix = {"tool", "region"}, .reply = Reply::ok(R"({"region_info":[]})"), .reply_path = "/tool/region/"});
}

TEST(ToolTargetingSearch, BodyAndChecks) {
  // The fuzzy and batch argument sets differ only in search_type. The refused cases with several
  // empty flags reveal the order of checks: objective_type first, then promotion_type for
  // objectives other than REACH/VIDEO_VIEWS/ENGAGEMENT, then placements, then keywords, then
  // search_type. search_type must be one of three exact upper-case values.
  const std::vector<std::string> fuzzy = {"--objective-type=REACH", "--placements=PLACEMENT_QUAZEL",
                                          "--search-type=FUZZY_SEARCH"};
  const std::vector<std::string> batch = {"--objective-type=REACH", "--placements=PLACEMENT_QUAZEL",
                                          "--search-type=BATCH_REGION_SEARCH"};
  // Expected body for the single keyword Paris, left without its closing brace so a case can
  // append region_codes before closing it.
  const std::string fuzzyBody = kAdv + R"("objective_type":"REACH","placements":["PLACEMENT_QUAZEL"],)"
                                       R"("search_type":"FUZZY_SEARCH","keywords":["Paris"])";
  // Expected keywords array for manyIDs(1000), each ID quoted as a string, e.g.
  // ["0","1",...,"999"], matching the largest count BATCH_REGION_SEARCH accepts.
  std::string thousand = "[";
  for (int i = 0; i < 1000; ++i) thousand += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  thousand += "]";
  runCommandCases(
      {
          {.args = join(fuzzy, {"--keywords=Paris"}),
           .sent = Sent{.method = "POST", .path = "/tool/targeting/search/", .body = fuzzyBody + "}"},
           .out = "{}\n"},
          {.args = join(fuzzy, {"--keywords=Paris", "--region-codes=us,XX"}),
           .sent = Sent{.method = "POST",
                        .path = "/tool/targeting/search/",
                        .body = fuzzyBody + R"(,"region_codes":["us","XX"]})"},
           .out = "{}\n"},
          refused(join(fuzzy, {"--keywords=Paris,Lyon"}), "FUZZY_SEARCH requires exactly 1 keyword, got 2"),
          {.args = join(batch, {"--keywords=" + manyIDs(1000), "--region-codes=US,VN"}),
           .sent =
               Sent{
                   .method = "POST",
                   .path = "/tool/targeting/search/",
                   .body =
                       kAdv +
                       R"("objective_type":"REACH","placements":["PLACEMENT_QUAZEL"],"search_type":"BATCH_REGION_SEARCH",)"
                       R"("keywords":)" +
                       thousand + R"(,"region_codes":["US","VN"]})"},
           .out = "{}\n"},
          refused(join(batch, {"--keywords=" + manyIDs(1001), "--region-codes=US"}),
                  "BATCH_REGION_SEARCH allows max 1000 keywords, got 1001"),
          refused(join(batch, {"--keywords=Texas"}), "region_codes is required when search_type=BATCH_REGION_SEARCH"),
          refused(join(batch, {"--keywords=Texas", "--region-codes=CA,us"}),
                  "region_codes for BATCH_REGION_SEARCH only accepts US/CA/BR/ID/TH/VN, got \"us\""),
          refused({"--objective-type=REACH", "--placements=P", "--search-type=BATCH_ZIPCODE_SEARCH", "--keywords=1",
                   "--region-codes=JP"},
                  "region_codes for BATCH_ZIPCODE_SEARCH only accepts US/CA/BR/ID/TH/VN, got \"JP\""),
          refused({"--objective-type=REACH", "--placements=P", "--search-type=fuzzy_search", "--keywords=a"},
                  "invalid search_type \"fuzzy_search\" (FUZZY_SEARCH / BATCH_REGION_SEARCH / BATCH_ZIPCODE_SEARCH)"),
          refused({"--objective-type=REACH", "--placements=P", "--search-type=", "--keywords=a"},
                  "search_type is required (FUZZY_SEARCH / BATCH_REGION_SEARCH / BATCH_ZIPCODE_SEARCH)"),
          refused({"--objective-type=REACH", "--placements=P", "--search-type=", "--keywords="},
                  "keywords is required"),
          refused({"--objective-type=REACH", "--placements=", "--search-type=", "--keywords="},
                  "placements is required (at least one of PLACEMENT_QUAZEL / PLACEMENT_WENDRA / "
                  "PLACEMENT_GLOBAL_APP_BUNDLE)"),
          refused({"--objective-type=APP_PROMOTION", "--placements=", "--search-type=", "--keywords="},
                  "promotion_type is required for objective_type=APP_PROMOTION (only REACH/VIDEO_VIEWS/ENGAGEMENT may "
                  "omit it)"),
          refused({"--objective-type=", "--placements=", "--search-type=", "--keywords="},
                  "objective_type is required"),
          refused(join(fuzzy, {"--keywords=a", "--brand-safety-type=THIRD_PARTY"}),
                  "brand_safety_partner is required when brand_safety_type=THIRD_PARTY (IAS / OPEN_SLATE)"),
          {.args = {"--brand-safety-partner=IAS", "--brand-safety-type=THIRD_PARTY", "--operating-system=IOS",
                    "--region-codes=US", "--geo-types=CITY,ZIP_CODE", "--keywords=1&2", "--search-type=FUZZY_SEARCH",
                    "--placements=P", "--promotion-type=WEBSITE", "--objective-type=TRAFFIC"},
           .sent =
               Sent{.method = "POST",
                    .path = "/tool/targeting/search/",
                    .body = kAdv +
                            R"("objective_type":"TRAFFIC","promotion_type":"WEBSITE","placements":["P"],)"
                            R"("search_type":"FUZZY_SEARCH","keywords":["1\u00262"],"geo_types":["CITY","ZIP_CODE"],)"
                            R"("region_codes":["US"],"operating_system":"IOS","brand_safety_type":"THIRD_PARTY",)"
                            R"("brand_safety_partner":"IAS"})"},
           .out = "{}\n"},
      },
      {.prefix = {"tool", "targeting", "search"}, .reply_path = "/tool/targeting/search/"});
}

TEST(ToolTargetingInfo, BodyAndChecks) {
  // Without --scene the GEO rules apply and no scene field is sent. The checks run in this order:
  // objective_type, then placements, then promotion_type, then the THIRD_PARTY partner. scene=ISP
  // sends only scene and targeting_ids and refuses any GEO-only flag, even a lone
  // brand_safety_partner. scene values are case-sensitive, and targeting_ids allows at most 1000
  // entries.
  runCommandCases(
      {
          {.args = {"--targeting-ids=1,2", "--objective-type=ENGAGEMENT", "--placements=P"},
           .sent =
               Sent{.method = "POST",
                    .path = "/tool/targeting/info/",
                    .body = kAdv + R"("targeting_ids":["1","2"],"objective_type":"ENGAGEMENT","placements":["P"]})"},
           .out = "{}\n"},
          {.args = {"--scene=GEO", "--targeting-ids=1", "--objective-type=TRAFFIC", "--promotion-type=WEBSITE",
                    "--placements=P", "--operating-system=ANDROID", "--brand-safety-type=THIRD_PARTY",
                    "--brand-safety-partner=OPEN_SLATE"},
           .sent =
               Sent{.method = "POST",
                    .path = "/tool/targeting/info/",
                    .body =
                        kAdv +
                        R"("scene":"GEO","targeting_ids":["1"],"objective_type":"TRAFFIC","promotion_type":"WEBSITE",)"
                        R"("placements":["P"],"operating_system":"ANDROID","brand_safety_type":"THIRD_PARTY",)"
                        R"("brand_safety_partner":"OPEN_SLATE"})"},
           .out = "{}\n"},
          {.args = {"--scene=ISP", "--targeting-ids=11001"},
           .sent = Sent{.method = "POST",
                        .path = "/tool/targeting/info/",
                        .body = kAdv + R"("scene":"ISP","targeting_ids":["11001"]})"},
           .out = "{}\n"},
          refused({"--targeting-ids=1"}, "objective_type is required when scene=GEO"),
          refused({"--targeting-ids=1", "--objective-type=APP_PROMOTION"}, "placements is required when scene=GEO"),
          refused({"--targeting-ids=1", "--objective-type=APP_PROMOTION", "--placements=P"},
                  "promotion_type is required for objective_type=APP_PROMOTION (only REACH/VIDEO_VIEWS/ENGAGEMENT may "
                  "omit it)"),
          refused({"--targeting-ids=1", "--objective-type=REACH", "--placements=P", "--brand-safety-type=THIRD_PARTY"},
                  "brand_safety_partner is required when brand_safety_type=THIRD_PARTY (IAS / OPEN_SLATE)"),
          refused({"--scene=geo", "--targeting-ids=1"}, "invalid scene \"geo\" (GEO / ISP)"),
          refused({"--scene=ISP", "--targeting-ids=1", "--objective-type=REACH"},
                  "scene=ISP does not support objective_type / promotion_type / placements / operating_system / "
                  "brand_safety_*; drop those flags"),
          refused({"--scene=ISP", "--targeting-ids=1", "--brand-safety-partner=IAS"},
                  "scene=ISP does not support objective_type / promotion_type / placements / operating_system / "
                  "brand_safety_*; drop those flags"),
          refused({"--targeting-ids=" + manyIDs(1001)}, "targeting_ids max is 1000, got 1001"),
          refused({"--targeting-ids="}, "targeting_ids is required"),
      },
      {.prefix = {"tool", "targeting", "info"}, .reply_path = "/tool/targeting/info/"});
}

TEST(ToolTargetingList, QueryAndChecks) {
  // scene is sent as ISP when the flag is absent, but an explicit empty or lower-case scene is
  // refused. location_ids become a JSON array string. A trailing comma leaves an empty entry that
  // is reported by its index, e.g. "1," fails at location_ids[1].
  runCommandCases(
      {
          {.args = {"--location-ids=6252001,1861060"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/targeting/list/",
                        .keys = {{"advertiser_id", kTestAdvertiser},
                                 {"location_ids", R"(["6252001","1861060"])"},
                                 {"scene", "ISP"}}},
           .out = "{}\n"},
          refused({"--location-ids=1", "--scene=isp"}, "scene \"isp\" invalid; only ISP supported by this endpoint"),
          refused({"--location-ids=1", "--scene="}, "scene is required (only ISP supported)"),
          refused({"--location-ids=1,"}, "location_ids[1] is empty"),
          refused({"--location-ids=" + manyIDs(1001)}, "location_ids max is 1000, got 1001"),
          refused({"--location-ids="}, "location_ids is required (at least 1 COUNTRY-level geo_id)"),
      },
      {.prefix = {"tool", "targeting", "list"}, .reply_path = "/tool/targeting/list/"});
}

TEST(ToolTargeting, ShortAdvertiserMessageForSearchAndInfo) {
  // With QUAZEL_ADVERTISER_ID set to empty, both subcommands stop with the short advertiser_id
  // message before their own checks; the info case would otherwise fail on objective_type. The
  // prefix stops at tool targeting, so each case names its subcommand first.
  runCommandCases(
      {
          refused({"search", "--objective-type=REACH", "--placements=P", "--search-type=FUZZY_SEARCH", "--keywords=a"},
                  "advertiser_id is required"),
          refused({"info", "--targeting-ids=1"}, "advertiser_id is required"),
      },
      {.prefix = {"tool", "targeting"}, .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// Shared reply for the search and info layouts: two tags with geo, an ISP tag, a tag of unknown
// type X, and parent tags of which one has no geo, so each printer meets missing parts.
constexpr const char* kTags = R"({"targeting_tag_list":[
    {"keyword":"paris","name":"Paris","targeting_type":"GEO","status_info":{"status":"ENABLED","reason":"ok"},
     "geo":{"geo_id":"2988507","geo_type":"CITY","region_code":"FR","parent_id":"3017382"}},
    {"keyword":"réu","name":"Réunion","geo":{"geo_id":"935317","geo_type":"PROVINCE","region_code":"RE","parent_id":"1"}},
    {"name":"Orange","targeting_type":"ISP","status_info":{"status":"DISABLED"},
     "isp":{"isp_id":"11001","location_id":"3017382","region_code":"FR"}},
    {"name":"odd","targeting_type":"X"}],
  "parent_tags":[
    {"name":"France","geo":{"geo_id":"3017382","geo_type":"COUNTRY","region_code":"FR","parent_id":"0"}},
    {"name":"nogeo"}]})";

TEST(ToolTargeting, HumanLayouts) {
  const std::string adv = std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(",)";
  // Builds the expected search body for one keyword, so the search cases differ only in that
  // keyword.
  const auto search = [&](const std::string& keyword) {
    return Sent{.method = "POST",
                .path = "/tool/targeting/search/",
                .body = adv + R"("objective_type":"REACH","placements":["P"],"search_type":"FUZZY_SEARCH","keywords":[")" +
                        keyword + R"("]})"};
  };
  // Search prints only tags with a geo part, yet its header counts every tag: matches (4) over two
  // rows, and matches (2) with no rows when neither tag has geo. A missing status_info prints
  // status=?, and status joins reason with a colon. Parent hierarchy likewise counts 2 but prints
  // only France. Info prints every tag, prefixed GEO, ISP or ? for an unknown type. List pads
  // empty fields to full width, e.g. isp_id= plus pad(10), and stderr counts only ENABLED tags.
  runCommandCases(
      {
          {.args = {"search", "--objective-type=REACH", "--placements=P", "--search-type=FUZZY_SEARCH", "--keywords=paris"},
           .sent = search("paris"),
           .out = "matches (4):\n"
                  "  geo_id=2988507" + pad(8) + "  type=CITY" + pad(5) +
                  "  region=FR  parent=3017382  status=ENABLED:ok  name=\"Paris\"  keyword=\"paris\"\n"
                  "  geo_id=935317" + pad(9) + "  type=PROVINCE" + pad(1) +
                  "  region=RE  parent=1  status=?  name=\"Réunion\"  keyword=\"réu\"\n"
                  "\nparent hierarchy (2):\n"
                  "  geo_id=3017382" + pad(8) + "  type=COUNTRY" + pad(2) + "  region=FR  parent=0  name=\"France\"\n",
           .reply = Reply::ok(kTags)},
          {.args = {"search", "--objective-type=REACH", "--placements=P", "--search-type=FUZZY_SEARCH", "--keywords=x"},
           .sent = search("x"),
           .out = "matches (2):\n",
           .reply = Reply::ok(R"({"targeting_tag_list":[{"name":"a"},{"name":"b"}]})")},
          {.args = {"info", "--scene=ISP", "--targeting-ids=1"},
           .sent = Sent{.method = "POST",
                        .path = "/tool/targeting/info/",
                        .body = adv + R"("scene":"ISP","targeting_ids":["1"]})"},
           .out = "matches (4):\n"
                  "  GEO  geo_id=2988507" + pad(8) + "  type=CITY" + pad(5) + "  region=FR  parent=3017382  name=\"Paris\"\n"
                  "  GEO  geo_id=935317" + pad(9) + "  type=PROVINCE" + pad(1) + "  region=RE  parent=1  name=\"Réunion\"\n"
                  "  ISP  isp_id=11001" + pad(5) + "  region=FR  location_id=3017382  name=\"Orange\"\n"
                  "  ?    name=\"odd\"  type=X\n"
                  "\nparent hierarchy (2):\n"
                  "  geo_id=3017382" + pad(8) + "  type=COUNTRY" + pad(2) + "  region=FR  parent=0  name=\"France\"\n",
           .reply = Reply::ok(kTags)},
          {.args = {"list", "--location-ids=3017382"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/targeting/list/",
                        .raw_query = "advertiser_id=1234567890&location_ids=%5B%223017382%22%5D&scene=ISP"},
           .out = "isp_id=11001" + pad(5) + "  region=FR  location=3017382" + pad(1) + "  ENABLED" + pad(2) + "  Orange\n"
                  "isp_id=11002" + pad(5) + "  region=FR  location=3017382" + pad(1) + "  DISABLED" + pad(1) +
                  "  Free reason=LOW_VOLUME\n"
                  "isp_id=" + pad(10) + "  region=  location=" + pad(8) + "  " + pad(9) + "  bare\n",
           .err = "total=3  enabled=1 (only ENABLED can target)\n",
           .reply = Reply::ok(R"({"targeting_tag_list":[
                      {"name":"Orange","status_info":{"status":"ENABLED"},
                       "isp":{"isp_id":"11001","location_id":"3017382","region_code":"FR"}},
                      {"name":"Free","status_info":{"status":"DISABLED","reason":"LOW_VOLUME"},
                       "isp":{"isp_id":"11002","location_id":"3017382","region_code":"FR"}},
                      {"name":"bare"}]})")},
      },
      {.prefix = {"tool", "targeting"}, .suffix = {"--human"}});
}

}  // namespace QZ_TU
