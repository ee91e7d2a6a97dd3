/*
 * Defines the `tool region` command, which lists the regions that an objective and a set of
 * placements may target. call copies the session's advertiser ID and the value of every flag into
 * a RegionRequest and sends it with GetRegion over the session client. human prints each
 * region_info entry as one tab-separated row. regionCmd ties both functions to the flags and help
 * text below, pairing them through cli::Answered as the run hook.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::tool {

namespace region {

using cli::FlagKind;

// StringSlice kind, so one flag carries several placements, passed comma-separated as in the
// long-help example PLACEMENT_QUAZEL,PLACEMENT_WENDRA. Placements and objective type are the only
// flags marked required.
constexpr cli::Flag kPlacements{.name = "placements", .kind = FlagKind::StringSlice,
                                .usage = "PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE",
                                .required = true};
constexpr cli::Flag kObjectiveType{.name = "objective-type",
                                   .usage = "Objective, e.g. APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION",
                                   .required = true};
constexpr cli::Flag kLevelRange{.name = "level-range", .usage = "ALL / TO_COUNTRY / TO_PROVINCE / TO_CITY / TO_DISTRICT"};
constexpr cli::Flag kLanguage{.name = "language",
                              .usage = "Display language of region names, e.g. zh-CN, ja, es (default en)"};
constexpr cli::Flag kShoppingAdsType{.name = "shopping-ads-type",
                                     .usage = "VIDEO / LIVE / PRODUCT_SHOPPING_ADS (objective PRODUCT_SALES)"};
constexpr cli::Flag kPromotionType{.name = "promotion-type", .usage = "e.g. APP_ANDROID / WEBSITE"};
constexpr cli::Flag kPromotionTargetType{.name = "promotion-target-type",
                                         .usage = "INSTANT_PAGE / EXTERNAL_WEBSITE (objective LEAD_GENERATION)"};
constexpr cli::Flag kOperatingSystem{.name = "operating-system", .usage = "ANDROID / IOS"};
constexpr cli::Flag kBrandSafetyType{
    .name = "brand-safety-type",
    .usage = "NO_BRAND_SAFETY / EXPANDED_INVENTORY / STANDARD_INVENTORY / LIMITED_INVENTORY / THIRD_PARTY"};
constexpr cli::Flag kBrandSafetyPartner{.name = "brand-safety-partner", .usage = "IAS / OPEN_SLATE (with THIRD_PARTY)"};
constexpr cli::Flag kRfCampaignType{.name = "rf-campaign-type", .usage = "STANDARD / TAMBRY (objective RF_REACH)"};
// kFlags is what regionCmd passes as .flags. A flag's value only reaches the request if call also
// reads it into a RegionRequest field.
constexpr const cli::Flag* kFlags[] = {&kPlacements,     &kObjectiveType,      &kLevelRange,     &kLanguage,
                                       &kShoppingAdsType, &kPromotionType,      &kPromotionTargetType,
                                       &kOperatingSystem, &kBrandSafetyType,    &kBrandSafetyPartner,
                                       &kRfCampaignType};

// The option list and examples repeat the usage strings of the flags above, so changing a flag
// means editing both places.
constexpr std::string_view kLong = R"(List the regions an objective and a set of placements may target.

Use the returned location_id values for targeting_spec.location_ids in an ad group body.

Required:
  --placements              PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE
  --objective-type          e.g. APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION

Optional:
  --level-range             ALL / TO_COUNTRY / TO_PROVINCE / TO_CITY / TO_DISTRICT
  --language                display language of the region names (e.g. zh-CN, ja, es; default en)
  --shopping-ads-type       VIDEO / LIVE / PRODUCT_SHOPPING_ADS (objective PRODUCT_SALES)
  --promotion-type          e.g. APP_ANDROID / WEBSITE
  --promotion-target-type   INSTANT_PAGE / EXTERNAL_WEBSITE (objective LEAD_GENERATION)
  --operating-system        ANDROID / IOS
  --brand-safety-type       NO_BRAND_SAFETY / EXPANDED_INVENTORY / STANDARD_INVENTORY /
                            LIMITED_INVENTORY / THIRD_PARTY
  --brand-safety-partner    IAS / OPEN_SLATE (with THIRD_PARTY)
  --rf-campaign-type        STANDARD / TAMBRY (objective RF_REACH)

Examples:
  qzcli tool region --objective-type=WEB_CONVERSIONS --placements=PLACEMENT_QUAZEL --level-range=TO_COUNTRY
  qzcli tool region --objective-type=WEB_CONVERSIONS --placements=PLACEMENT_QUAZEL --level-range=TO_COUNTRY \
    --language=zh-CN --human
  qzcli tool region --objective-type=APP_PROMOTION --placements=PLACEMENT_QUAZEL,PLACEMENT_WENDRA)";

Result<core::Answer<api::tool::RegionResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The advertiser comes from the session settings, not from a flag. Every optional flag is read
  // with ctx.str whether or not it was given, so each request field holds whatever ctx.str yields
  // for that flag, set or not.
  api::tool::RegionRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Placements = ctx.list(kPlacements),
      .ObjectiveType = ctx.str(kObjectiveType),
      .LevelRange = ctx.str(kLevelRange),
      .Language = ctx.str(kLanguage),
      .ShoppingAdsType = ctx.str(kShoppingAdsType),
      .PromotionType = ctx.str(kPromotionType),
      .PromotionTargetType = ctx.str(kPromotionTargetType),
      .OperatingSystem = ctx.str(kOperatingSystem),
      .BrandSafetyType = ctx.str(kBrandSafetyType),
      .BrandSafetyPartner = ctx.str(kBrandSafetyPartner),
      .RfCampaignType = ctx.str(kRfCampaignType),
  };
  return api::tool::GetRegion(s.client, req);
}

Status human(const api::tool::RegionResponse& resp) {
  const auto& regions = resp.region_info;
  // Each row is location_id, region_code, level and name, separated by tabs in that order. The
  // first column is the value the help text points to for targeting_spec.location_ids.
  return output::PrintList(regions, output::kNoHint, output::CountFooter{}, [](const auto& r) {
    gofmt::outf("%s\t%s\t%s\t%s\n", r.location_id, r.region_code, r.level, r.name);
  });
}

}  // namespace region

// Registered with Access::Advertiser, like the other commands here whose request is built from
// s.settings.AdvertiserID without a separate check.
QZ_COMMAND(regionCmd, {
    .use = "region",
    .short_help = "List targetable regions for given objective + placements (GET /tool/region/)",
    .long_help = region::kLong,
    .flags = region::kFlags,
    .run = cli::Answered<region::call, region::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::tool
