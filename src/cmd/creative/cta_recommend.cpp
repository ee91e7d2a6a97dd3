/*
 * Asks for recommended call-to-action texts in one of two modes. call copies every flag into one
 * request whatever the mode, so flags that were not given go along as empty strings or empty
 * lists. human prints each recommended text with its asset ids. The old-mode and new-mode rules
 * from the help text are not enforced in this file.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace cta_recommend {

using cli::FlagKind;
// This flag is read only when it was given on the command line; see call.
constexpr cli::Flag kNewVersion{.name = "new-version", .kind = FlagKind::Bool, .usage = "Use new version (Dynamic CTAs from ad settings)"};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "CTA_NORMAL / CTA_AUTO_OPTIMIZED (required when new-version=false)"};
constexpr cli::Flag kContentType{.name = "content-type", .usage = "APP_DOWNLOAD/LANDING_PAGE/OTHER/MESSAGE/SOCIAL_MEDIA_APP_MESSAGE/PHONE_CALL (required when new-version=false)"};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Required when new-version=true"};
constexpr cli::Flag kPromotionType{.name = "promotion-type", .usage = "Required when new-version=true"};
constexpr cli::Flag kLanguage{.name = "language", .usage = "Language code (default en); new-version only"};
constexpr cli::Flag kAppID{.name = "app-id", .usage = "Promoted app ID; new-version only"};
constexpr cli::Flag kPlacements{.name = "placements", .kind = FlagKind::StringSlice, .usage = "Placement (repeatable); new-version only"};
constexpr cli::Flag kRegionCode{.name = "region-code", .kind = FlagKind::StringSlice, .usage = "Region code (repeatable); new-version only"};
constexpr cli::Flag kOptimizationGoal{.name = "optimization-goal", .usage = "Optimization goal; new-version only"};
constexpr cli::Flag kAdText{.name = "ad-text", .kind = FlagKind::StringSlice, .usage = "Ad text (repeatable, recommended size 1); new-version only"};
constexpr cli::Flag kLandingPageURL{.name = "landing-page-url", .usage = "Landing page URL; new-version only"};
constexpr const cli::Flag* kFlags[] = {
    &kNewVersion, &kAssetType, &kContentType, &kObjectiveType, &kPromotionType, &kLanguage, &kAppID,
    &kPlacements, &kRegionCode, &kOptimizationGoal, &kAdText, &kLandingPageURL,
};

constexpr std::string_view kLong = R"(Get recommended call-to-action texts.

Two modes:
  Old mode (default):  pass --asset-type and --content-type
  New mode:            pass --new-version=true with --objective-type and --promotion-type
                       to get dynamic CTAs based on the ad settings

Optional filters of the new mode:
  --language, --app-id, --placements, --region-code, --optimization-goal, --ad-text,
  --landing-page-url

Examples:
  qzcli creative cta recommend --asset-type=CTA_NORMAL --content-type=LANDING_PAGE
  qzcli creative cta recommend --new-version=true --objective-type=TRAFFIC --promotion-type=WEBSITE)";

// No mode check happens here, so old-mode and new-mode flags can be mixed and are sent together.
Result<core::Answer<api::creative::CTARecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::creative::CTARecommendRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AssetType = ctx.str(kAssetType),
      .ContentType = ctx.str(kContentType),
      .ObjectiveType = ctx.str(kObjectiveType),
      .PromotionType = ctx.str(kPromotionType),
      .Language = ctx.str(kLanguage),
      .AppID = ctx.str(kAppID),
      .Placements = ctx.list(kPlacements),
      .RegionCodes = ctx.list(kRegionCode),
      .OptimizationGoal = ctx.str(kOptimizationGoal),
      .AdTexts = ctx.list(kAdText),
      .LandingPageURL = ctx.str(kLandingPageURL),
  };
  // NewVersion is assigned only when --new-version appeared on the command line. An explicit
  // --new-version=false is therefore set, while leaving the flag out keeps the field as the
  // request type initialises it.
  if (ctx.changed(kNewVersion)) req.NewVersion = ctx.boolean(kNewVersion);
  return api::creative::GetCTARecommend(s.client, req);
}

Status human(const api::creative::CTARecommendResponse& resp) {
  const auto& assets = resp.recommend_assets;
  // An empty result is not an error. A note goes to stderr, nothing is written to stdout, and the
  // command still succeeds.
  if (assets.empty()) {
    io::errln("(no recommended CTAs)");
    return {};
  }
  for (const auto& a : assets) {
    // Each line pads the CTA text to 30 columns and joins its ids with commas. For example, text
    // "Shop now" with ids 1 and 2 prints the padded text followed by "ids=[1,2]".
    gofmt::outf("%-30s  ids=[%s]\n", a.asset_content, joinComma(a.asset_ids));
  }
  return {};
}

}  // namespace cta_recommend

QZ_COMMAND(ctaRecommendCmd, {
    .use = "recommend",
    .short_help = "Get recommended CTAs (GET /creative/cta/recommend/)",
    .long_help = cta_recommend::kLong,
    .flags = cta_recommend::kFlags,
    .run = cli::Answered<cta_recommend::call, cta_recommend::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
