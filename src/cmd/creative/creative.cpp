/*
 * Assembles the creative command tree. Each QZ_GROUP names a subgroup, gives its help text and
 * lists the leaf commands under it. The last one, Cmd, gathers all of those subgroups under
 * "creative". The leaf commands themselves are registered with QZ_COMMAND in the per-command
 * files.
 */
#include "cmd/creative/creative.hpp"
#include "cmd/groups.hpp"

namespace qz::cmd::creative {

// The auto-message group holds the create and list commands.
QZ_GROUP(autoMessageCmd, "auto-message", "Auto-reply messages used by Quazel DM Ads",
         autoMessageCreateCmd, autoMessageListCmd);
QZ_GROUP(portfolioCmd, "portfolio", "Creative portfolios (interactive add-ons: cards, stickers, gestures, ...)",
         portfolioCreateCmd, portfolioGetCmd, portfolioListCmd, portfolioDeleteCmd);
QZ_GROUP(imageCmd, "image", "Creative image tools (edit / crop / Gaussian-pad)", imageEditCmd);
QZ_GROUP(assetCmd, "asset", "Creative assets: share / delete", assetShareCmd, assetDeleteCmd);
QZ_GROUP(adsPreviewCmd, "ads-preview", "Ad and creative preview links", adsPreviewCreateCmd);
QZ_GROUP(videoSoundtrackCmd, "video-soundtrack", "(Deprecated) Smart Video Soundtrack tasks", videoSoundtrackCreateCmd);
QZ_GROUP(smartTextCmd, "smart-text", "Smart Text recommendations", smartTextGenerateCmd);
QZ_GROUP(ctaCmd, "cta", "Recommended Call-To-Actions", ctaRecommendCmd);
QZ_GROUP(quickOptimizationCmd, "quick-optimization", "(Deprecated) Quick Optimization (horizontal-to-vertical) tasks",
         quickOptimizationCreateCmd);
QZ_GROUP(statusCmd, "status", "Async creative-tool task status (DEPRECATED)", statusGetCmd);
QZ_GROUP(reportCmd, "report", "Creative reports (basic + Video Insights, GET /creative/report/get/)", reportGetCmd);
QZ_GROUP(smartVideoCmd, "smart-video", "(Deprecated) Smart Video tasks", smartVideoCreateCmd);
// Cmd can only nest groups declared before it. A new subgroup must therefore be defined above this
// line and added to this list; its name should also be added to the description string.
QZ_GROUP(Cmd, "creative",
         "Creative assets for Quazel ads (auto-message, portfolio, image, video-soundtrack, asset, "
         "smart-text, smart-video, ads-preview, status, report, cta, quick-optimization)",
         autoMessageCmd, portfolioCmd, imageCmd, assetCmd, adsPreviewCmd, videoSoundtrackCmd, smartTextCmd, ctaCmd,
         quickOptimizationCmd, statusCmd, reportCmd, smartVideoCmd);

}  // namespace qz::cmd::creative
