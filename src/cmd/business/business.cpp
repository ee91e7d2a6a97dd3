/*
 * Assembles the business command tree from its leaf commands. QZ_GROUP takes a variable name, the
 * word used on the command line, a short help and the children. QZ_GROUP_ACTING adds a block of
 * command options between the help and the children. Each group is defined above any group that
 * lists it, ending with the root Cmd, whose options name the user token for the commands under it.
 */
#include "cmd/business/business.hpp"

#include "cmd/groups.hpp"

// The group nodes of the tree; each leaf lives in a file of its own. The mention, messaging
// and all-in-one ad groups are registered here and filled by their own commands.
namespace qz::cmd::business {

// Nested inside commentCmd below, so its leaves are reached as business comment reply list and
// business comment reply create.
QZ_GROUP(commentReplyCmd, "reply",
         "Manage replies to comments on owned Quazel videos (uses Quazel user OAuth token)", commentReplyListCmd,
         commentReplyCreateCmd);
QZ_GROUP(commentImageCmd, "image", "Upload comment images for owned Quazel videos (uses Quazel user OAuth token)",
         commentImageUploadCmd);
// The word comment also names mentionCommentCmd. The two do not clash because they sit under
// different parents: business comment and business mention comment.
QZ_GROUP(commentCmd, "comment", "Manage comments on owned Quazel videos (uses Quazel user OAuth token)",
         commentLikeCmd, commentHideCmd, commentDeleteCmd, commentListCmd, commentCreateCmd, commentReplyCmd,
         commentImageCmd);
QZ_GROUP(hashtagCmd, "hashtag", "Hashtag tools for owned Quazel accounts (uses Quazel user OAuth token)",
         hashtagSuggestionCmd);

// In the same way, the word video here lives under mention, apart from the top-level videoCmd.
QZ_GROUP(mentionVideoCmd, "video", "Mentioned-post lookups (top 1000 list + per-post get from webhook)",
         mentionVideoListCmd, mentionVideoGetCmd);
QZ_GROUP(mentionHashtagVideoCmd, "hashtag-video", "Brand-hashtag posts (/business/mention/hashtag/video/)",
         mentionHashtagVideoListCmd);
QZ_GROUP(mentionHashtagVerifyCmd, "hashtag-verify", "Valid brand-mention hashtags (/business/mention/hashtag/verify/)",
         mentionHashtagVerifyListCmd);
QZ_GROUP(mentionTopWordCmd, "top-word", "Top keywords used in mentioned posts", mentionTopWordListCmd);
QZ_GROUP(mentionTopHashtagCmd, "top-hashtag", "Top hashtags used in mentioned posts", mentionTopHashtagListCmd);
QZ_GROUP(mentionCommentCmd, "comment",
         "Comment mentions of a brand handle (top 1000 list + per-comment get from webhook)", mentionCommentListCmd,
         mentionCommentGetCmd);
QZ_GROUP(mentionHashtagManageCmd, "hashtag-manage", "Enable / list / remove brand hashtags for a Business Account",
         mentionHashtagAddCmd, mentionHashtagManageListCmd, mentionHashtagRemoveCmd);
// The brand-hashtag commands are split across three subgroups. hashtag-video lists posts,
// hashtag-verify lists valid hashtags, and hashtag-manage adds, lists and removes them.
QZ_GROUP(mentionCmd, "mention", "Brand mention insights (videos, hashtags, top words)", mentionVideoCmd,
         mentionHashtagVideoCmd, mentionHashtagVerifyCmd, mentionTopWordCmd, mentionTopHashtagCmd, mentionCommentCmd,
         mentionHashtagManageCmd);

QZ_GROUP(messageCapabilitiesCmd, "capabilities", "Capability checks for Business Messaging", messageCapabilitiesGetCmd);
QZ_GROUP(messageContentCmd, "content", "Message content endpoints under Business Messaging", messageContentListCmd);
QZ_GROUP(messageConversationCmd, "conversation", "Conversation endpoints under Business Messaging",
         messageConversationListCmd);
QZ_GROUP(messageDirectReplyCmd, "direct-reply", "Comment-to-Message (direct_reply) endpoints",
         messageDirectReplyUpdateCmd, messageDirectReplyGetCmd);
QZ_GROUP(messageMediaCmd, "media", "Media (image/video) endpoints under Business Messaging", messageMediaUploadCmd,
         messageMediaDownloadCmd);
// This status group sits two levels down and is reached as business message auto-message status
// update.
QZ_GROUP(messageAutoMessageStatusCmd, "status", "Manage on/off status of automatic messages",
         messageAutoMessageStatusUpdateCmd);
QZ_GROUP(messageAutoMessageCmd, "auto-message", "Automatic message endpoints (/business/message/auto_message/*)",
         messageAutoMessageCreateCmd, messageAutoMessageDeleteCmd, messageAutoMessageGetCmd, messageAutoMessageSortCmd,
         messageAutoMessageStatusCmd, messageAutoMessageUpdateCmd);
// messageSendCmd is attached directly as a leaf, next to the six subgroups.
QZ_GROUP(messageCmd, "message", "Business Messaging API endpoints (/business/message/*)", messageCapabilitiesCmd,
         messageContentCmd, messageConversationCmd, messageDirectReplyCmd, messageMediaCmd, messageSendCmd,
         messageAutoMessageCmd);

QZ_GROUP(postAuthorizeCmd, "post-authorize",
         "Flarix Ads ad-authorization on owned Quazel posts (/business/post/authorize/*)", postAuthorizeExtendCmd,
         postAuthorizeStatusCmd, postAuthorizeSettingCmd, postAuthorizeDeleteCmd);
// Declares App access in its own options, unlike the root's UserToken. Its writes build their
// request from --app-id, --secret and the property flags through propertyRequest.
QZ_GROUP_ACTING(propertyCmd, "property", "URL property management for ad accounts (/business/property/*)",
                (.access = cli::Access::App), propertyAddCmd, propertyVerifyCmd, propertyListCmd, propertyDeleteCmd);
QZ_GROUP(publishCmd, "publish", "Query post-publishing tasks for owned Quazel accounts (uses Quazel user OAuth token)",
         publishStatusCmd);
QZ_GROUP(flarixAdCmd, "flarix-ad", "All-in-One Flarix Ads (single-call campaign + adgroup + ad)", flarixAdCreateCmd);
QZ_GROUP(videoCmd, "video", "Publish and manage videos on owned Quazel accounts (uses Quazel user OAuth token)",
         videoPublishCmd, videoListCmd, videoSettingsCmd, videoRecommendCmd);
// Also declares App access, like the property group.
QZ_GROUP_ACTING(webhookCmd, "webhook", "Manage Business Messaging / Account API webhook configurations",
                (.access = cli::Access::App), webhookUpdateCmd, webhookListCmd, webhookDeleteCmd);

// The root of the tree under the name business. Its options pair UserToken access with
// kQzAccessToken as the token flag, and it lists twelve children.
QZ_GROUP_ACTING(Cmd, "business", "Quazel Account API (uses Quazel user OAuth token, NOT Marketing token)",
                (.access = cli::Access::UserToken, .userToken = kQzAccessToken), getCmd, benchmarkCmd, commentCmd,
                hashtagCmd, mentionCmd, messageCmd, postAuthorizeCmd, propertyCmd, publishCmd, flarixAdCmd, videoCmd,
                webhookCmd);

}  // namespace qz::cmd::business
