/*
 * Defines `auvana campaign create`, which turns its flags into a typed api::auvana::CreateRequest
 * and posts it through api::auvana::Create. cli::Requested chains three steps. build reads every
 * flag, plus the advertiser id from the session settings, into the request and validates it. The
 * request then goes to Create, and human prints the returned Campaign. kTypedDry supplies the
 * --dry-run flag and its marshalled print style, so a dry run shows the JSON body instead of
 * calling the API. Conditional rules between flags (objective type against promotion type, sales
 * destination, app id and so on) are described in the help texts but are not checked in this file.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace campaign_create {

using cli::FlagKind;

constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "ENABLE (Quazel default) / DISABLE"};
// None of these flags sets .required, even those whose usage says REQUIRED. A missing objective
// type or campaign name is therefore not rejected at parse time; build relies on req.Validate()
// instead.
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "REQUIRED. APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION"};
// Only the three campaign-level promotion types belong here. The other promotion type names belong
// to the adgroup level, so passing them to this flag mixes up the two levels.
constexpr cli::Flag kAppPromotionType{.name = "app-promotion-type", .usage = "Required when objective_type=APP_PROMOTION. APP_INSTALL / APP_RETARGETING / ZUPAS (only these 3; MINI_GAME / MINI_APP / NATIVE_SERIES belong to adgroup-level promotion_type, NOT here)"};
constexpr cli::Flag kSalesDestination{.name = "sales-destination", .usage = "Required when objective_type=WEB_CONVERSIONS. WEBSITE / APP / WEB_AND_APP"};
constexpr cli::Flag kCatalogEnabled{.name = "catalog-enabled", .kind = FlagKind::Bool, .usage = "Enable catalog (WEB_CONVERSIONS / LEAD_GENERATION only)"};
constexpr cli::Flag kCatalogType{.name = "catalog-type", .usage = "Required when WEB_CONVERSIONS + catalog_enabled=true. ECOMMERCE / TRAVEL_ENTERTAINMENT / MINI_SERIES"};
constexpr cli::Flag kCampaignType{.name = "campaign-type", .usage = "REGULAR_CAMPAIGN (Quazel default) / IOS14_CAMPAIGN"};
constexpr cli::Flag kIsPromotionalCampaign{.name = "is-promotional-campaign", .kind = FlagKind::Bool, .usage = "Use entertainment-promotion settings (WEB_CONVERSIONS only, whitelist)"};
constexpr cli::Flag kAppID{.name = "app-id", .usage = "App ID (use 'qzcli app list' to discover). Required for IOS14_CAMPAIGN with APP_INSTALL or sales_destination=APP"};
constexpr cli::Flag kGamingAdComplianceAgreement{.name = "gaming-ad-compliance-agreement", .usage = "ON / OFF (whitelist)"};
constexpr cli::Flag kCampaignAppProfilePageState{.name = "campaign-app-profile-page-state", .usage = "ON / OFF (IOS14_CAMPAIGN only)"};
constexpr cli::Flag kDisableSkanCampaign{.name = "disable-skan-campaign", .kind = FlagKind::Bool, .usage = "Disable SKAN attribution (whitelist; complex preconditions)"};
constexpr cli::Flag kCampaignName{.name = "campaign-name", .usage = "REQUIRED. Max 512 chars; CJK each char counts as 2; no emoji"};
constexpr cli::Flag kSpecialIndustries{.name = "special-industries", .kind = FlagKind::StringSlice, .usage = "HOUSING / EMPLOYMENT / CREDIT (US/Canada advertisers only)"};
// This is the only bool flag here with a default, "true", matching the budget-optimization-on
// default described in the long help. build still reads it through cli::givenBool like the other
// bool flags.
constexpr cli::Flag kBudgetOptimizeOn{.name = "budget-optimize-on", .kind = FlagKind::Bool, .usage = "Enable Campaign Budget Optimization (Quazel default true)", .def = "true"};
constexpr cli::Flag kBudgetMode{.name = "budget-mode", .usage = "CBO on: BUDGET_MODE_DYNAMIC_DAILY_BUDGET (default) / BUDGET_MODE_TOTAL. CBO off: BUDGET_MODE_INFINITE / BUDGET_MODE_DAY / BUDGET_MODE_TOTAL"};
constexpr cli::Flag kBudgetAutoAdjustStrategy{.name = "budget-auto-adjust-strategy", .usage = "AUTO_BUDGET_INCREASE / UNSET (whitelist)"};
// Parsed as a 64-bit float and read with ctx.number, so fractional budgets such as 20.5 are
// accepted. The usage notes an account minimum daily budget of 20.
constexpr cli::Flag kBudget{.name = "budget", .kind = FlagKind::Float64, .usage = "Campaign or adgroup-cap budget. Required for non-INFINITE budget modes. Account minimum daily budget is 20"};
constexpr cli::Flag kPostbackWindowMode{.name = "postback-window-mode", .usage = "POSTBACK_WINDOW_MODE1/2/3 (IOS14_CAMPAIGN + DISABLE only)"};
constexpr cli::Flag kPoNumber{.name = "po-number", .usage = "PO number for invoice tracking"};
constexpr cli::Flag kRtaID{.name = "rta-id", .usage = "Real-Time API strategy ID (whitelist)"};
constexpr cli::Flag kRtaBidEnabled{.name = "rta-bid-enabled", .kind = FlagKind::Bool, .usage = "Use RTA bidding (whitelist)"};
constexpr cli::Flag kRtaProductSelectionEnabled{.name = "rta-product-selection-enabled", .kind = FlagKind::Bool, .usage = "Use RTA for automatic product selection"};

// kDryRunTyped and kRequestID are the shared flags from common.hpp; every other entry is defined
// above in this namespace.
constexpr const cli::Flag* kFlags[] = {
    &kDryRunTyped, &kRequestID, &kOperationStatus, &kObjectiveType, &kAppPromotionType, &kSalesDestination,
    &kCatalogEnabled, &kCatalogType, &kCampaignType, &kIsPromotionalCampaign, &kAppID,
    &kGamingAdComplianceAgreement, &kCampaignAppProfilePageState, &kDisableSkanCampaign, &kCampaignName,
    &kSpecialIndustries, &kBudgetOptimizeOn, &kBudgetMode, &kBudgetAutoAdjustStrategy, &kBudget,
    &kPostbackWindowMode, &kPoNumber, &kRtaID, &kRtaBidEnabled, &kRtaProductSelectionEnabled,
};

constexpr std::string_view kLong = R"(Create an upgraded Auvana campaign.

Required:
  --objective-type   APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION
  --campaign-name    Campaign name
  --advertiser-id    From the global flag, QUAZEL_ADVERTISER_ID or the credentials file

--request-id is generated from the current time in nanoseconds when omitted and logged to stderr.

Conditions per objective:
  APP_PROMOTION     needs --app-promotion-type (APP_INSTALL / APP_RETARGETING / ZUPAS only).
                    For Zupas games and short dramas use ZUPAS at campaign level; MINI_GAME /
                    MINI_APP / NATIVE_SERIES are adgroup-level promotion types.
  WEB_CONVERSIONS   needs --sales-destination (WEBSITE / APP / WEB_AND_APP).
  IOS14_CAMPAIGN    needs --app-id with APP_INSTALL or sales destination APP.

With budget optimization on (Quazel's default) the budget mode is
BUDGET_MODE_DYNAMIC_DAILY_BUDGET and --budget is required; the account's minimum daily budget
is 20 in account currency.

--dry-run prints the JSON body without calling the API.

Examples:
  # Minimal web-conversions campaign
  qzcli auvana campaign create --objective-type=WEB_CONVERSIONS --sales-destination=WEBSITE \
    --campaign-name=web_launch --budget=20 --operation-status=DISABLE --dry-run

  # App-install campaign
  qzcli auvana campaign create --objective-type=APP_PROMOTION --app-promotion-type=APP_INSTALL \
    --campaign-name=app_launch --budget=20 --operation-status=DISABLE --dry-run)";

// Fills each request field straight from its flag: strings via ctx.str, bools via cli::givenBool,
// the repeatable special-industries flag via ctx.list and the budget via ctx.number. The
// advertiser id comes from the session settings rather than a flag. request_id passes through
// cli::EnsureRequestID, which, per the long help, generates an id from the current time in
// nanoseconds when --request-id is empty.
Result<api::auvana::CreateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::auvana::CreateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .request_id = cli::EnsureRequestID(ctx.str(kRequestID)),
      .operation_status = ctx.str(kOperationStatus),
      .objective_type = ctx.str(kObjectiveType),
      .app_promotion_type = ctx.str(kAppPromotionType),
      .sales_destination = ctx.str(kSalesDestination),
      .catalog_enabled = cli::givenBool(ctx, kCatalogEnabled),
      .catalog_type = ctx.str(kCatalogType),
      .campaign_type = ctx.str(kCampaignType),
      .is_promotional_campaign = cli::givenBool(ctx, kIsPromotionalCampaign),
      .app_id = ctx.str(kAppID),
      .gaming_ad_compliance_agreement = ctx.str(kGamingAdComplianceAgreement),
      .campaign_app_profile_page_state = ctx.str(kCampaignAppProfilePageState),
      .disable_skan_campaign = cli::givenBool(ctx, kDisableSkanCampaign),
      .campaign_name = ctx.str(kCampaignName),
      .special_industries = ctx.list(kSpecialIndustries),
      .budget_optimize_on = cli::givenBool(ctx, kBudgetOptimizeOn),
      .budget_mode = ctx.str(kBudgetMode),
      .budget_auto_adjust_strategy = ctx.str(kBudgetAutoAdjustStrategy),
      .budget = ctx.number(kBudget),
      .postback_window_mode = ctx.str(kPostbackWindowMode),
      .po_number = ctx.str(kPoNumber),
      .rta_id = ctx.str(kRtaID),
      .rta_bid_enabled = cli::givenBool(ctx, kRtaBidEnabled),
      .rta_product_selection_enabled = cli::givenBool(ctx, kRtaProductSelectionEnabled),
  };
  // QZ_TRY returns Validate's error in place of the request, so a rejected combination hands the
  // caller an error and no CreateRequest.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::auvana::CreateRequest&, const api::auvana::Campaign& c) {
  gofmt::errf("campaign created: %s\n", c.campaign_id);
  gofmt::outf("%s  %s  status=%s  objective=%s  budget=%g  budget_mode=%s\n", c.campaign_id, c.campaign_name,
              c.operation_status, c.objective_type, c.budget, c.budget_mode);
  return {};
}

}  // namespace campaign_create

// The template arguments fix the whole run path at compile time: build produces the request,
// Create sends it, human prints the answer and kTypedDry governs the dry run.
QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create an upgraded Auvana campaign (POST /auvana/campaign/create/)",
    .long_help = campaign_create::kLong,
    .flags = campaign_create::kFlags,
    .run = cli::Requested<campaign_create::build, api::auvana::Create, campaign_create::human, kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
