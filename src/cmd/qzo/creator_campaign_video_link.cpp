/*
 * Links one of a creator's posts to a marketplace campaign the creator joined, through one POST.
 * build copies the creator ID, invite link and video ID flags into the request. human prints a
 * confirmation line built from that same request; it ignores the response, since the long help
 * says the platform answers with an empty data object. The command entry hands build, the
 * LinkCreatorCampaignVideo call, human and the plain dry-run form kDry to cli::Requested.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace creator_campaign_video_link {

constexpr cli::Flag kVideoID{.name = "video-id", .usage = "The creator's post to link to the campaign", .required = true};
// The creator ID and invite link flags are shared with other qzo commands; only the video ID flag
// is declared here.
constexpr const cli::Flag* kFlags[] = {&kCreatorID, &kInviteLink, &kVideoID, &kDryRun};

constexpr std::string_view kLong = R"(Link one of the creator's posts to a creator-marketplace campaign the creator
joined (`qzcli qzo creator-campaign join`).

Token: an access token the creator granted through the platform's user OAuth (`qzcli qz-user
oauth2 token`), not a Marketing API or Business Center token.

Required:
  --creator-id        The creator's open_id from the user OAuth token answer
  --qzo-invite-link   The campaign's invite link
  --video-id          The post to link

A post already linked to another campaign is refused by the platform. The platform answers
with an empty data object.

Example:
  qzcli qzo creator-campaign video-link --creator-id=oid --qzo-invite-link=https://... --video-id=7300000000000000000)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

// The session is not consulted; each field is the flag's string as given.
api::qzo::CreatorCampaignVideoLinkRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.creator_id = ctx.str(kCreatorID), .qzo_invite_link = ctx.str(kInviteLink), .video_id = ctx.str(kVideoID)};
}

Status human(const api::qzo::CreatorCampaignVideoLinkRequest& req, const api::qzo::CreatorCampaignVideoLinkResponse&) {
  // Echoes the IDs the user passed, for example OK creator_id=oid video_id=7300000000000000000
  // linked.
  gofmt::outf("OK creator_id=%s video_id=%s linked\n", req.creator_id, req.video_id);
  return {};
}

}  // namespace creator_campaign_video_link

QZ_COMMAND(creatorCampaignVideoLinkCmd, {
    .use = "video-link",
    .short_help =
        "Link a video to a QZO Creator Marketplace campaign as a creator (POST /qzo/creator/campaign/video/link/)",
    .long_help = creator_campaign_video_link::kLong,
    .flags = creator_campaign_video_link::kFlags,
    .run = cli::Requested<creator_campaign_video_link::build, api::qzo::LinkCreatorCampaignVideo, creator_campaign_video_link::human, creator_campaign_video_link::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
