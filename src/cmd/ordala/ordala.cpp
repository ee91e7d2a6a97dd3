/*
 * Arranges the ordala commands into a tree. The three custom-anchor-video-list commands, the two
 * exclusive-authorization commands and the two store helpers each get their own group, and those
 * groups sit beside the remaining commands under the top-level ordala group.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::ordala {

QZ_GROUP(customAnchorVideoListCmd, "custom-anchor-video-list",
         "Manage shop-/campaign-level customized Quazel posts (under /ordala/creation/custom_anchor_video_list/)",
         customAnchorVideoListCreateCmd, creationCustomAnchorVideoListGetCmd, customAnchorVideoListDeleteCmd);
QZ_GROUP(exclusiveAuthorizationCmd, "exclusive-authorization",
         "Manage Quazel Shop exclusive Ordala authorization for an ad account", exclusiveAuthorizationGetCmd,
         exclusiveAuthorizationCreateCmd);
QZ_GROUP(storeCmd, "store", "Ordala Quazel Shop helpers", storeListCmd, storeShopAdUsageCheckCmd);
QZ_GROUP(Cmd, "ordala", "Quazel Marketing API: ordala", bidRecommendCmd, campaignGetCmd, customAnchorVideoListCmd,
         customAnchorVideoListGetLegacyCmd, exclusiveAuthorizationCmd, identityGetCmd, occupiedCustomShopAdsListCmd,
         reportGetCmd, shopVideoVideoAnchorsCmd, storeCmd, videoGetCmd);

}  // namespace qz::cmd::ordala
