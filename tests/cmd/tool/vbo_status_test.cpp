/*
 * Checks the vbo-status command. vbo supplies the objective, promotion-type and placement flags
 * every case needs, and keys builds the expected GET to /tool/vbo_status/ from just the query keys
 * a case is about. One table run through runCommandCases covers required and conditional flags,
 * enum spellings, boolean flags and the --human report. Without --human the JSON reply is printed
 * back indented: {} prints as {} and one key prints over three lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The flags every case gives besides its objective type.
std::vector<std::string> vbo(const std::string& objective, const std::vector<std::string>& extra = {}) {
  // The fixed flags come first, so a case's extra flags follow them. A repeated --promotion-type
  // then overrides WEBSITE, as the empty promotion-type case shows. A second --placements instead
  // adds to the list, giving two placements.
  std::vector<std::string> args = {"--objective-type=" + objective, "--promotion-type=WEBSITE",
                                   "--placements=PLACEMENT_QUAZEL"};
  // extra defaults to empty, which leaves only the three fixed flags.
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Builds an expectation on named query keys rather than on the raw_query string. The keys in want
// must come from the case's own extra flags; the three fixed flags stay unchecked.
Sent keys(std::vector<std::pair<std::string, std::string>> want) {
  return Sent{.method = "GET", .path = "/tool/vbo_status/", .keys = std::move(want)};
}

TEST(ToolVBOStatus, QueryChecksAndHumanReport) {
  // Here the expectation is the whole query string with only the required flags. placements
  // travels as a percent-encoded one-item JSON array, and no optional key is present.
  const Sent minimal{.method = "GET",
                     .path = "/tool/vbo_status/",
                     .raw_query = std::string("advertiser_id=") + kTestAdvertiser +
                                  "&objective_type=WEB_CONVERSIONS&placements=%5B%22PLACEMENT_QUAZEL%22%5D"
                                  "&promotion_type=WEBSITE"};
  // APP_PROMOTION needs --app-promotion-type, yet the same flag is also accepted and sent with
  // WEB_CONVERSIONS. --pixel-id needs --optimization-event, but the event alone is sent without
  // pixel_id. A bare --is-novaro is sent as true, and flags set to false are sent as false, while
  // an omitted boolean leaves its key empty. The human report prints a fixed deprecated marker for
  // vo_min although the reply has no such key. The last error case skips vbo so it can pass an
  // empty --placements.
  runCommandCases(
      {
          // The minimal query has only the required keys.
          {.args = vbo("WEB_CONVERSIONS"),
           .sent = minimal,
           .out = "{\n  \"vo_status\": \"QUALIFIED\"\n}\n",
           .reply = Reply::ok(R"({"vo_status":"QUALIFIED"})")},
          {.args = vbo("APP_PROMOTION"),
           .status = 1,
           .err = "Error: app_promotion_type is required when objective_type=APP_PROMOTION\n"},
          {.args = vbo("APP_PROMOTION", {"--app-promotion-type=ZUPAS"}),
           .sent = keys({{"app_promotion_type", "ZUPAS"}}),
           .out = "{}\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--app-promotion-type=APP_INSTALL"}),
           .sent = keys({{"app_promotion_type", "APP_INSTALL"}}),
           .out = "{}\n"},
          {.args = vbo("REACH"),
           .status = 1,
           .err = "Error: objective_type \"REACH\" invalid; want APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES\n"},
          {.args = vbo(""),
           .status = 1,
           .err = "Error: objective_type is required (APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES)\n"},
          {.args = vbo("PRODUCT_SALES", {"--promotion-type="}),
           .status = 1,
           .err = "Error: promotion_type is required\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--app-promotion-type=app_install"}),
           .status = 1,
           .err = "Error: app_promotion_type \"app_install\" invalid; want APP_INSTALL / APP_RETARGETING / ZUPAS\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--campaign-type=X"}),
           .status = 1,
           .err = "Error: campaign_type \"X\" invalid; want REGULAR_CAMPAIGN or IOS14_CAMPAIGN\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--bid-align-type=san"}),
           .status = 1,
           .err = "Error: bid_align_type \"san\" invalid; want SAN or SKAN\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--campaign-automation-type=manual"}),
           .status = 1,
           .err = "Error: campaign_automation_type \"manual\" invalid; want MANUAL / AUVANA / UPGRADED_AUVANA\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--pixel-id=9"}),
           .status = 1,
           .err = "Error: optimization_event is required when pixel_id is set\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--optimization-event=SHOPPING"}),
           .sent = keys({{"optimization_event", "SHOPPING"}, {"pixel_id", ""}}),
           .out = "{}\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--budget-optimize-on=false", "--is-novaro", "--disable-skan-campaign=true",
                                           "--is-advanced-dedicated-campaign=false"}),
           .sent = keys({{"budget_optimize_on", "false"},
                         {"is_novaro", "true"},
                         {"disable_skan_campaign", "true"},
                         {"is_advanced_dedicated_campaign", "false"}}),
           .out = "{}\n"},
          {.args = vbo("WEB_CONVERSIONS", {"--is-novaro=false"}),
           .sent = keys({{"is_novaro", "false"}, {"budget_optimize_on", ""}}),
           .out = "{}\n"},
          {.args = vbo("PRODUCT_SALES", {"--campaign-type=IOS14_CAMPAIGN", "--bid-align-type=SKAN", "--ios14-quota-type=OCCUPIED",
                                         "--campaign-app-profile-page-state=ON", "--app-id=5", "--store-id=6",
                                         "--campaign-automation-type=AUVANA", "--placements=PLACEMENT_WENDRA"}),
           .sent = keys({{"campaign_type", "IOS14_CAMPAIGN"},
                         {"bid_align_type", "SKAN"},
                         {"ios14_quota_type", "OCCUPIED"},
                         {"campaign_app_profile_page_state", "ON"},
                         {"app_id", "5"},
                         {"store_id", "6"},
                         {"campaign_automation_type", "AUVANA"},
                         {"placements", R"(["PLACEMENT_QUAZEL","PLACEMENT_WENDRA"])"}}),
           .out = "{}\n"},
          {.args = {"--objective-type=PRODUCT_SALES", "--promotion-type=X", "--placements="},
           .status = 1,
           .err = "Error: placements is required (at least 1)\n"},
          // The human report.
          {.args = vbo("WEB_CONVERSIONS", {"--human"}),
           .sent = minimal,
           .out = "vo_status (overall):       QUALIFIED\n"
                  "--- VO bid-strategy support ---\n"
                  "  vo_min (cost-cap):             [DEPRECATED, always NOT_SUPPORT]\n"
                  "  vo_min_roas:                 NO_EVENT\n"
                  "  vo_highest_value:            NO_VALUE\n"
                  "--- IAA (in-app ad revenue) ---\n"
                  "  vo_iaa_min_roas (D7):        A\n"
                  "  vo_iaa_highest_value (D7):   B\n"
                  "  vo_iaa_min_roas_zero_day:    C\n"
                  "  vo_iaa_highest_value_zero_day: D\n"
                  "--- IAP (in-app purchase) ---\n"
                  "  roas_status_day7:            E\n"
                  "  highest_value_status_day7:   F\n"
                  "  roas_status_day0:            G\n"
                  "  highest_value_status_day0:   H\n",
           .reply = Reply::ok(R"({"vo_status":"QUALIFIED","vo_min_roas":"NO_EVENT","vo_highest_value":"NO_VALUE",
                    "vo_iaa_min_roas":"A","vo_iaa_highest_value":"B","vo_iaa_min_roas_zero_day":"C",
                    "vo_iaa_highest_value_zero_day":"D","roas_status_day7":"E","highest_value_status_day7":"F",
                    "roas_status_day0":"G","highest_value_status_day0":"H"})")},
      },
      {.prefix = {"tool", "vbo-status"}, .reply = Reply::ok("{}"), .reply_path = "/tool/vbo_status/"});
}

}  // namespace QZ_TU
