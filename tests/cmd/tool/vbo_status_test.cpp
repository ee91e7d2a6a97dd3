#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> vbo(const std::vector<std::string>& extra, const std::string& objective = "WEB_CONVERSIONS") {
  std::vector<std::string> args = {"tool", "vbo-status", "--objective-type=" + objective, "--promotion-type=WEBSITE",
                                   "--placements=PLACEMENT_QUAZEL"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(ToolVBOStatus, MinimalQueryHasOnlyTheRequiredKeys) {
  ApiEnv env;
  env.server().on("/tool/vbo_status/", Reply::ok(R"({"vo_status":"QUALIFIED"})"));
  auto r = env.run(vbo({}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"vo_status\": \"QUALIFIED\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/tool/vbo_status/");
  EXPECT_EQ(req.raw_query, std::string("advertiser_id=") + kTestAdvertiser +
                               "&objective_type=WEB_CONVERSIONS&placements=%5B%22PLACEMENT_QUAZEL%22%5D"
                               "&promotion_type=WEBSITE");
}

TEST(ToolVBOStatus, QueryAndChecks) {
  struct Case {
    std::string objective;
    std::vector<std::string> args;
    std::string err;                                              // "" = sent
    std::vector<std::pair<std::string, std::string>> want = {};  // key -> value ("" = absent)
  };
  const std::vector<Case> cases = {
      {"APP_PROMOTION", {}, "app_promotion_type is required when objective_type=APP_PROMOTION"},
      {"APP_PROMOTION", {"--app-promotion-type=ZUPAS"}, "", {{"app_promotion_type", "ZUPAS"}}},
      {"WEB_CONVERSIONS", {"--app-promotion-type=APP_INSTALL"}, "", {{"app_promotion_type", "APP_INSTALL"}}},
      {"REACH", {}, "objective_type \"REACH\" invalid; want APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES"},
      {"", {}, "objective_type is required (APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES)"},
      {"PRODUCT_SALES", {"--promotion-type="}, "promotion_type is required"},
      {"WEB_CONVERSIONS", {"--app-promotion-type=app_install"},
       "app_promotion_type \"app_install\" invalid; want APP_INSTALL / APP_RETARGETING / ZUPAS"},
      {"WEB_CONVERSIONS", {"--campaign-type=X"}, "campaign_type \"X\" invalid; want REGULAR_CAMPAIGN or IOS14_CAMPAIGN"},
      {"WEB_CONVERSIONS", {"--bid-align-type=san"}, "bid_align_type \"san\" invalid; want SAN or SKAN"},
      {"WEB_CONVERSIONS", {"--campaign-automation-type=manual"},
       "campaign_automation_type \"manual\" invalid; want MANUAL / AUVANA / UPGRADED_AUVANA"},
      {"WEB_CONVERSIONS", {"--pixel-id=9"}, "optimization_event is required when pixel_id is set"},
      {"WEB_CONVERSIONS", {"--optimization-event=SHOPPING"}, "", {{"optimization_event", "SHOPPING"}, {"pixel_id", ""}}},
      {"WEB_CONVERSIONS",
       {"--budget-optimize-on=false", "--is-novaro", "--disable-skan-campaign=true", "--is-advanced-dedicated-campaign=false"},
       "",
       {{"budget_optimize_on", "false"}, {"is_novaro", "true"}, {"disable_skan_campaign", "true"},
        {"is_advanced_dedicated_campaign", "false"}}},
      {"WEB_CONVERSIONS", {"--is-novaro=false"}, "", {{"is_novaro", "false"}, {"budget_optimize_on", ""}}},
      {"PRODUCT_SALES",
       {"--campaign-type=IOS14_CAMPAIGN", "--bid-align-type=SKAN", "--ios14-quota-type=OCCUPIED",
        "--campaign-app-profile-page-state=ON", "--app-id=5", "--store-id=6", "--campaign-automation-type=AUVANA",
        "--placements=PLACEMENT_WENDRA"},
       "",
       {{"campaign_type", "IOS14_CAMPAIGN"}, {"bid_align_type", "SKAN"}, {"ios14_quota_type", "OCCUPIED"},
        {"campaign_app_profile_page_state", "ON"}, {"app_id", "5"}, {"store_id", "6"},
        {"campaign_automation_type", "AUVANA"}, {"placements", R"(["PLACEMENT_QUAZEL","PLACEMENT_WENDRA"])"}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/tool/vbo_status/", Reply::ok("{}"));
    auto r = env.run(vbo(c.args, c.objective));
    std::string label = c.objective + " " + (c.args.empty() ? "" : c.args[0]);
    if (!c.err.empty()) {
      EXPECT_EQ(r.status, 1) << label;
      EXPECT_EQ(r.out, "") << label;
      EXPECT_EQ(r.err, "Error: " + c.err + "\n") << label;
      EXPECT_TRUE(env.server().requests().empty()) << label;
      continue;
    }
    ASSERT_EQ(r.status, 0) << label << ": " << r.err;
    auto req = env.server().only();
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << label << " " << k;
      else EXPECT_EQ(req.q(k), v) << label << " " << k;
    }
  }
}

TEST(ToolVBOStatus, EmptyPlacementsAreRefused) {
  ApiEnv env;
  auto r = env.run({"tool", "vbo-status", "--objective-type=PRODUCT_SALES", "--promotion-type=X", "--placements="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: placements is required (at least 1)\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(ToolVBOStatus, HumanReport) {
  ApiEnv env;
  env.server().on("/tool/vbo_status/",
                  Reply::ok(R"({"vo_status":"QUALIFIED","vo_min_roas":"NO_EVENT","vo_highest_value":"NO_VALUE",
                    "vo_iaa_min_roas":"A","vo_iaa_highest_value":"B","vo_iaa_min_roas_zero_day":"C",
                    "vo_iaa_highest_value_zero_day":"D","roas_status_day7":"E","highest_value_status_day7":"F",
                    "roas_status_day0":"G","highest_value_status_day0":"H"})"));
  auto r = env.run(vbo({"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "vo_status (overall):       QUALIFIED\n"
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
            "  highest_value_status_day0:   H\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace QZ_TU
