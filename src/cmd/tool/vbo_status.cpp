/*
 * Implements `tool vbo-status`: seventeen flags describe a planned ad group, and call copies every
 * one of them into a single VBOStatusRequest for GetVBOStatus. human then prints the twelve status
 * fields of the answer: the overall status, followed by three headed sections for bid strategy,
 * in-app ad revenue and in-app purchase. call checks none of the conditional rules that the help
 * text lists between the flags; it sends whatever was given.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace vbo_status {

using cli::FlagKind;

// This is a required string, passed unchanged as ObjectiveType; nothing here limits it to the
// three values named in its usage.
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES",
                                   .required = true};
// This is required, but its usage gives examples rather than a closed set, and the value is not
// checked here.
constexpr cli::Flag kPromotionType{
    .name = "promotion-type",
    .usage = "e.g. APP_ANDROID / APP_IOS / WEBSITE / LIVE_SHOPPING / VIDEO_SHOPPING / MINI_GAME", .required = true};
// This is a StringSlice flag, so ctx.list gathers repeated or comma-separated values into the
// Placements vector in command-line order.
constexpr cli::Flag kPlacements{.name = "placements", .kind = FlagKind::StringSlice,
                                .usage = "PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE",
                                .required = true};
// This flag is not marked required: the APP_PROMOTION rule in its usage is advice only, and call
// sends the request whether or not it is present.
constexpr cli::Flag kAppPromotionType{.name = "app-promotion-type",
                                      .usage = "Required with APP_PROMOTION: APP_INSTALL / APP_RETARGETING / ZUPAS"};
constexpr cli::Flag kCampaignType{.name = "campaign-type", .usage = "REGULAR_CAMPAIGN / IOS14_CAMPAIGN"};
// Bool flags in this file are read through cli::givenBool, which yields an optional, so the
// request can tell "not given" apart from an explicit false.
constexpr cli::Flag kIsAdvancedDedicated{.name = "is-advanced-dedicated-campaign", .kind = FlagKind::Bool,
                                         .usage = "Whether the campaign uses advanced dedicated targeting"};
// This flag is also read through givenBool; the allowlist and preconditions in its usage are not
// checked here.
constexpr cli::Flag kDisableSKAN{.name = "disable-skan-campaign", .kind = FlagKind::Bool,
                                 .usage = "Disable SKAN attribution (allowlisted, with preconditions)"};
// Its usage limits it to one kind of campaign, but call sends it with any configuration.
constexpr cli::Flag kBidAlignType{
    .name = "bid-align-type", .usage = "SAN / SKAN (only for an iOS 14, APP_INSTALL, advanced dedicated campaign)"};
// This flag is deprecated only in its usage text; call still copies it into IOS14QuotaType.
constexpr cli::Flag kIOS14QuotaType{.name = "ios14-quota-type", .usage = "Deprecated: OCCUPIED / UNOCCUPIED"};
// ON / OFF is a string flag, not a Bool flag, so the value goes out exactly as typed.
constexpr cli::Flag kPageState{.name = "campaign-app-profile-page-state",
                               .usage = "ON / OFF (only for an iOS 14 APP_PROMOTION campaign)"};
// The pairing with --optimization-event is stated in both usages but not enforced, so either flag
// may be sent alone.
constexpr cli::Flag kPixelID{.name = "pixel-id", .usage = "Pixel ID (from 'pixel list'); goes with --optimization-event"};
constexpr cli::Flag kAppID{.name = "app-id", .usage = "App ID (from 'app list')"};
constexpr cli::Flag kOptimizationEvent{.name = "optimization-event",
                                       .usage = "Conversion event (required when --pixel-id is given)"};
constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop store ID (with PRODUCT_SALES)"};
// This flag is deprecated only in its usage; call still passes it through givenBool.
constexpr cli::Flag kIsNovaro{.name = "is-novaro", .kind = FlagKind::Bool,
                              .usage = "Deprecated: whether the campaign is an automated Auvana campaign"};
constexpr cli::Flag kCampaignAutomationType{.name = "campaign-automation-type",
                                            .usage = "MANUAL / AUVANA / UPGRADED_AUVANA"};
constexpr cli::Flag kBudgetOptimizeOn{.name = "budget-optimize-on", .kind = FlagKind::Bool,
                                      .usage = "Whether campaign budget optimization is on"};

// A flag listed here but not read in call would be accepted on the command line and then dropped
// from the request.
constexpr const cli::Flag* kFlags[] = {
    &kObjectiveType, &kPromotionType, &kPlacements, &kAppPromotionType, &kCampaignType, &kIsAdvancedDedicated,
    &kDisableSKAN,   &kBidAlignType,  &kIOS14QuotaType, &kPageState,    &kPixelID,      &kAppID,
    &kOptimizationEvent, &kStoreID,   &kIsNovaro,  &kCampaignAutomationType, &kBudgetOptimizeOn,
};

// The status names and the bid strategy behind each field are given only in this text; human
// prints the raw strings it receives.
constexpr std::string_view kLong = R"(Check whether a planned ad group configuration supports Value-Based Optimization (VBO)
and which bidding strategies under it are available.

Status fields (each QUALIFIED / NO_EVENT / NO_VALUE / INSUFFICIENT_EVENTS / NOT_SUPPORT):
  vo_status                       overall VBO support
  vo_min                          cost cap with VBO (deprecated, always NOT_SUPPORT)
  vo_min_roas                     minimum-ROAS bidding
  vo_highest_value                highest-value bidding
  vo_iaa_min_roas                 in-app ad revenue (IAA), day-7 minimum ROAS
  vo_iaa_highest_value            IAA, day-7 highest value
  vo_iaa_min_roas_zero_day        IAA, day-0 minimum ROAS (allowlisted)
  vo_iaa_highest_value_zero_day   IAA, day-0 highest value (allowlisted)
  roas_status_day7                in-app purchase (IAP), day-7 minimum ROAS
  highest_value_status_day7       IAP, day-7 highest value
  roas_status_day0                IAP, day-0 minimum ROAS (allowlisted)
  highest_value_status_day0       IAP, day-0 highest value (allowlisted)

Required:
  --objective-type       APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES
  --promotion-type       e.g. APP_ANDROID / APP_IOS / WEBSITE
  --placements           PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE

Conditional:
  --app-promotion-type   required with APP_PROMOTION: APP_INSTALL / APP_RETARGETING / ZUPAS
  --pixel-id             web campaigns, together with --optimization-event
  --app-id               app promotion
  --store-id             with PRODUCT_SALES

Optional:
  --campaign-type, --is-advanced-dedicated-campaign, --disable-skan-campaign, --bid-align-type,
  --campaign-app-profile-page-state, --campaign-automation-type, --budget-optimize-on,
  --ios14-quota-type (deprecated), --is-novaro (deprecated)

Examples:
  qzcli tool vbo-status --objective-type=WEB_CONVERSIONS --promotion-type=WEBSITE \
    --placements=PLACEMENT_QUAZEL --pixel-id=123 --optimization-event=SHOPPING
  qzcli tool vbo-status --objective-type=APP_PROMOTION --app-promotion-type=APP_INSTALL \
    --promotion-type=APP_ANDROID --placements=PLACEMENT_QUAZEL --app-id=456)";

// Every request field is filled from a flag, except AdvertiserID, which comes from the session
// settings.
Result<core::Answer<api::tool::VBOStatusResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Designated initializers must follow the member order of VBOStatusRequest, which is why
  // PromotionType and Placements come after BidAlignType instead of next to ObjectiveType.
  api::tool::VBOStatusRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .ObjectiveType = ctx.str(kObjectiveType),
      .AppPromotionType = ctx.str(kAppPromotionType),
      .CampaignType = ctx.str(kCampaignType),
      .IsAdvancedDedicatedCampaign = cli::givenBool(ctx, kIsAdvancedDedicated),
      .DisableSKANCampaign = cli::givenBool(ctx, kDisableSKAN),
      .BidAlignType = ctx.str(kBidAlignType),
      .PromotionType = ctx.str(kPromotionType),
      .Placements = ctx.list(kPlacements),
      .IOS14QuotaType = ctx.str(kIOS14QuotaType),
      .CampaignAppProfilePageState = ctx.str(kPageState),
      .PixelID = ctx.str(kPixelID),
      .AppID = ctx.str(kAppID),
      .OptimizationEvent = ctx.str(kOptimizationEvent),
      .StoreID = ctx.str(kStoreID),
      .IsNovaro = cli::givenBool(ctx, kIsNovaro),
      .CampaignAutomationType = ctx.str(kCampaignAutomationType),
      .BudgetOptimizeOn = cli::givenBool(ctx, kBudgetOptimizeOn),
  };
  // GetVBOStatus's Result is returned as is, so any error reaches cli::Answered without handling
  // here.
  return api::tool::GetVBOStatus(s.client, req);
}

// human takes no Ctx because it echoes no flag; cli::Answered accepts this shorter signature as
// well as the one with ctx used by url-validate.
Status human(const api::tool::VBOStatusResponse& r) {
  // Each value prints as the raw status string from the answer, with no mapping.
  gofmt::outf("vo_status (overall):       %s\n", r.vo_status);
  // Section headers go to stdout through io::outln, the same stream as the values, so the block
  // stays together when piped.
  io::outln("--- VO bid-strategy support ---");
  // The DEPRECATED note is fixed text printed beside whatever value the answer holds; the code
  // does not inspect r.vo_min.
  gofmt::outf("  vo_min (cost-cap):           %s  [DEPRECATED, always NOT_SUPPORT]\n", r.vo_min);
  gofmt::outf("  vo_min_roas:                 %s\n", r.vo_min_roas);
  gofmt::outf("  vo_highest_value:            %s\n", r.vo_highest_value);
  io::outln("--- IAA (in-app ad revenue) ---");
  // In both the IAA and IAP sections, the day-7 rows come before the day-0 rows.
  gofmt::outf("  vo_iaa_min_roas (D7):        %s\n", r.vo_iaa_min_roas);
  gofmt::outf("  vo_iaa_highest_value (D7):   %s\n", r.vo_iaa_highest_value);
  gofmt::outf("  vo_iaa_min_roas_zero_day:    %s\n", r.vo_iaa_min_roas_zero_day);
  gofmt::outf("  vo_iaa_highest_value_zero_day: %s\n", r.vo_iaa_highest_value_zero_day);
  io::outln("--- IAP (in-app purchase) ---");
  gofmt::outf("  roas_status_day7:            %s\n", r.roas_status_day7);
  gofmt::outf("  highest_value_status_day7:   %s\n", r.highest_value_status_day7);
  gofmt::outf("  roas_status_day0:            %s\n", r.roas_status_day0);
  gofmt::outf("  highest_value_status_day0:   %s\n", r.highest_value_status_day0);
  return {};
}

}  // namespace vbo_status

// cli::Answered wires call and human together; human is used only for human output.
QZ_COMMAND(vboStatusCmd, {
    .use = "vbo-status",
    .short_help = "Check Value-Based Optimization (VBO) support for given adgroup config (GET /tool/vbo_status/)",
    .long_help = vbo_status::kLong,
    .flags = vbo_status::kFlags,
    .run = cli::Answered<vbo_status::call, vbo_status::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::tool
