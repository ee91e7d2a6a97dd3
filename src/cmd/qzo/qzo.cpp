/*
 * Builds the qzo command tree. Seven subgroups collect related commands, and the root group Cmd
 * lists those subgroups next to commands that sit directly under qzo, such as rank and qcm-report.
 */
#include "cmd/qzo/qzo.hpp"

#include "cmd/groups.hpp"

namespace qz::cmd::qzo {

QZ_GROUP(creatorCmd, "creator", "QZO Authorized Creator endpoints (insights, video reporting)", creatorAuthorizedCmd,
         creatorAuthorizedVideoListCmd);
QZ_GROUP(creatorCampaignCmd, "creator-campaign",
         "QZO Creator Marketplace campaign actions for creators (join, link videos)", creatorCampaignJoinCmd,
         creatorCampaignVideoLinkCmd);
QZ_GROUP(oauth2Cmd, "oauth2", "QZO OAuth2 helpers (list authorized accounts, account info)", oauth2QcmCmd,
         oauth2InfoCmd);
QZ_GROUP(qcmBrandProfileCmd, "brand-profile", "Manage QZO Brand Profiles (/qzo/qcm/brand/profile/...)",
         qcmBrandProfileCreateCmd, qcmBrandProfileGetCmd);
// This group yields paths such as 'qzcli qzo qcm creator-status' and 'qzcli qzo qcm
// creator-public-video-list'.
QZ_GROUP(qcmCmd, "qcm", "QZO Creator Marketplace endpoints (creator status / public insights / labels)",
         qcmCreatorStatusCmd, qcmCreatorPublicCmd, qcmCreatorPublicVideoListCmd, qcmCategoryLabelCmd);
QZ_GROUP(qcmAnchorCmd, "qcm-anchor", "Manage QZO QCM webpage anchors (create/get/delete)", qcmAnchorCreateCmd,
         qcmAnchorGetCmd, qcmAnchorDeleteCmd);
QZ_GROUP(qcmCampaignCmd, "campaign", "Manage QZO Creator Marketplace campaigns (/qzo/qcm/campaign/...)",
         qcmCampaignListCmd, qcmCampaignCreateCmd, qcmCampaignUpdateCmd, qcmCampaignLinkCmd);

// Commands listed here are reached one word below qzo, e.g. qcmReportCmd as 'qzcli qzo qcm-report'
// and qcmRankCmd as 'qzcli qzo rank'.
QZ_GROUP(Cmd, "qzo", "Quazel Marketing API: qzo", creatorCampaignCmd, creatorCmd, creatorLinkRequestConfirmCmd,
         creatorLinkRequestGetCmd, oauth2Cmd, qcmAnchorCmd, qcmBrandProfileCmd, qcmCampaignCmd,
         qcmCampaignLinkStatusCmd, qcmCmd, qcmCreatorDiscoverCmd, qcmRankCmd, qcmReportCmd);

}  // namespace qz::cmd::qzo
