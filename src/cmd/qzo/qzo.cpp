#include "cmd/qzo/qzo.hpp"

#include "cmd/groups.hpp"

namespace qz::cmd::qzo {

extern const cli::Flag kAccountID{
    .name = "qzo-qcm-account-id",
    .usage = "QZO Creator Marketplace account ID (from qzcli qzo oauth2 qcm)",
    .required = true};
extern const cli::Flag kCreatorID{
    .name = "creator-id", .usage = "Creator's open_id (from qzcli qz-user oauth2 token)", .required = true};
extern const cli::Flag kInviteLink{
    .name = "qzo-invite-link", .usage = "Campaign invite link received from the brand", .required = true};
extern const cli::Flag kPublicHandleName{
    .name = "handle-name", .usage = "Exact handle of a creator already in the programme", .required = true};
extern const cli::Flag kCampaignHandleNames{
    .name = "handle-names", .kind = cli::FlagKind::StringSlice, .usage = "Creator handles to invite (max 100)"};
extern const cli::Flag kCampaignAdvertiserIDs{
    .name = "advertiser-ids", .kind = cli::FlagKind::StringSlice, .usage = "Ad account IDs (max 50)"};
extern const cli::Flag kSendNotification{.name = "send-notification", .kind = cli::FlagKind::Bool,
                                         .usage = "Notify the creators (sent only when given)"};
extern const cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                               .usage = "Print the request and exit; do not call API"};

QZ_GROUP(creatorCmd, "creator", "QZO Authorized Creator endpoints (insights, video reporting)", creatorAuthorizedCmd,
         creatorAuthorizedVideoListCmd);
QZ_GROUP(creatorCampaignCmd, "creator-campaign",
         "QZO Creator Marketplace campaign actions for creators (join, link videos)", creatorCampaignJoinCmd,
         creatorCampaignVideoLinkCmd);
QZ_GROUP(oauth2Cmd, "oauth2", "QZO OAuth2 helpers (list authorized accounts, account info)", oauth2QcmCmd,
         oauth2InfoCmd);
QZ_GROUP(qcmBrandProfileCmd, "brand-profile", "Manage QZO Brand Profiles (/qzo/qcm/brand/profile/...)",
         qcmBrandProfileCreateCmd, qcmBrandProfileGetCmd);
QZ_GROUP(qcmCmd, "qcm", "QZO Creator Marketplace endpoints (creator status / public insights / labels)",
         qcmCreatorStatusCmd, qcmCreatorPublicCmd, qcmCreatorPublicVideoListCmd, qcmCategoryLabelCmd);
QZ_GROUP(qcmAnchorCmd, "qcm-anchor", "Manage QZO QCM webpage anchors (create/get/delete)", qcmAnchorCreateCmd,
         qcmAnchorGetCmd, qcmAnchorDeleteCmd);
QZ_GROUP(qcmCampaignCmd, "campaign", "Manage QZO Creator Marketplace campaigns (/qzo/qcm/campaign/...)",
         qcmCampaignListCmd, qcmCampaignCreateCmd, qcmCampaignUpdateCmd, qcmCampaignLinkCmd);

QZ_GROUP(Cmd, "qzo", "Quazel Marketing API: qzo", creatorCampaignCmd, creatorCmd, creatorLinkRequestConfirmCmd,
         creatorLinkRequestGetCmd, oauth2Cmd, qcmAnchorCmd, qcmBrandProfileCmd, qcmCampaignCmd,
         qcmCampaignLinkStatusCmd, qcmCmd, qcmCreatorDiscoverCmd, qcmRankCmd, qcmReportCmd);

}  // namespace qz::cmd::qzo
