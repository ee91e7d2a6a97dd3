#include "cmd/creative/creative.hpp"
#include "cmd/groups.hpp"

namespace qz::cmd::creative {

namespace {
constexpr const cli::Command* kAutoMessage[] = {&autoMessageCreateCmd, &autoMessageListCmd};
constexpr const cli::Command* kPortfolio[] = {&portfolioCreateCmd, &portfolioGetCmd, &portfolioListCmd,
                                              &portfolioDeleteCmd};
constexpr const cli::Command* kImage[] = {&imageEditCmd};
constexpr const cli::Command* kAsset[] = {&assetShareCmd, &assetDeleteCmd};
constexpr const cli::Command* kAdsPreview[] = {&adsPreviewCreateCmd};
constexpr const cli::Command* kVideoSoundtrack[] = {&videoSoundtrackCreateCmd};
constexpr const cli::Command* kSmartText[] = {&smartTextGenerateCmd};
constexpr const cli::Command* kCta[] = {&ctaRecommendCmd};
constexpr const cli::Command* kQuickOptimization[] = {&quickOptimizationCreateCmd};
constexpr const cli::Command* kStatus[] = {&statusGetCmd};
constexpr const cli::Command* kReport[] = {&reportGetCmd};
constexpr const cli::Command* kSmartVideo[] = {&smartVideoCreateCmd};

constexpr const cli::Command* kChildren[] = {
    &autoMessageCmd, &portfolioCmd, &imageCmd, &assetCmd, &adsPreviewCmd, &videoSoundtrackCmd,
    &smartTextCmd, &ctaCmd, &quickOptimizationCmd, &statusCmd, &reportCmd, &smartVideoCmd,
};
}  // namespace

extern const cli::Command autoMessageCmd{
    .use = "auto-message", .short_help = "Auto-reply messages used by Quazel DM Ads", .children = kAutoMessage};
extern const cli::Command portfolioCmd{
    .use = "portfolio",
    .short_help = "Creative portfolios (interactive add-ons: cards, stickers, gestures, ...)",
    .children = kPortfolio};
extern const cli::Command imageCmd{
    .use = "image", .short_help = "Creative image tools (edit / crop / Gaussian-pad)", .children = kImage};
extern const cli::Command assetCmd{.use = "asset", .short_help = "Creative assets: share / delete", .children = kAsset};
extern const cli::Command adsPreviewCmd{
    .use = "ads-preview", .short_help = "Ad and creative preview links", .children = kAdsPreview};
extern const cli::Command videoSoundtrackCmd{
    .use = "video-soundtrack", .short_help = "(Deprecated) Smart Video Soundtrack tasks", .children = kVideoSoundtrack};
extern const cli::Command smartTextCmd{
    .use = "smart-text", .short_help = "Smart Text recommendations", .children = kSmartText};
extern const cli::Command ctaCmd{.use = "cta", .short_help = "Recommended Call-To-Actions", .children = kCta};
extern const cli::Command quickOptimizationCmd{
    .use = "quick-optimization",
    .short_help = "(Deprecated) Quick Optimization (horizontal-to-vertical) tasks",
    .children = kQuickOptimization};
extern const cli::Command statusCmd{
    .use = "status", .short_help = "Async creative-tool task status (DEPRECATED)", .children = kStatus};
extern const cli::Command reportCmd{
    .use = "report",
    .short_help = "Creative reports (basic + Video Insights, GET /creative/report/get/)",
    .children = kReport};
extern const cli::Command smartVideoCmd{
    .use = "smart-video", .short_help = "(Deprecated) Smart Video tasks", .children = kSmartVideo};

extern const cli::Command Cmd{
    .use = "creative",
    .short_help = "Creative assets for Quazel ads (auto-message, portfolio, image, video-soundtrack, asset, "
                  "smart-text, smart-video, ads-preview, status, report, cta, quick-optimization)",
    .children = kChildren,
};

}  // namespace qz::cmd::creative
