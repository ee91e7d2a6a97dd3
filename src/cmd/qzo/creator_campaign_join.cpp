/*
 * Implements "qzo creator-campaign join", which lets a creator join a campaign through its invite
 * link. build copies the creator ID and invite link, both from shared qzo flags, into a
 * CreatorCampaignJoinRequest. cli::Requested sends it through JoinCreatorCampaign and calls human,
 * which echoes the request because the response carries no data.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace creator_campaign_join {

// Every flag here is a shared definition from cmd/qzo/qzo.hpp; none is local to this command.
constexpr const cli::Flag* kFlags[] = {&kCreatorID, &kInviteLink, &kDryRun};

constexpr std::string_view kLong = R"(Join a creator-marketplace campaign as a creator, by the campaign's invite link.

Token: an access token the creator granted through the platform's user OAuth (`qzcli qz-user
oauth2 token`), not a Marketing API or Business Center token.

Required:
  --creator-id        The creator's open_id from the user OAuth token answer
  --qzo-invite-link   The campaign's invite link

After joining, publish a post and link it to the campaign with
`qzcli qzo creator-campaign video-link`. The platform answers with an empty data object.

Example:
  qzcli qzo creator-campaign join --creator-id=oid --qzo-invite-link=https://...)";

// Unlike the other qzo dry-run forms, this one sets .banner to kDryRunPlain instead of setting
// .style.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::qzo::CreatorCampaignJoinRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.creator_id = ctx.str(kCreatorID), .qzo_invite_link = ctx.str(kInviteLink)};
}

// The response is unused; the confirmation line is built from the request's own creator ID and
// invite link.
Status human(const api::qzo::CreatorCampaignJoinRequest& req, const api::qzo::CreatorCampaignJoinResponse&) {
  gofmt::outf("OK creator_id=%s joined invite_link=%s\n", req.creator_id, req.qzo_invite_link);
  return {};
}

}  // namespace creator_campaign_join

QZ_COMMAND(creatorCampaignJoinCmd, {
    .use = "join",
    .short_help = "Join a QZO Creator Marketplace campaign as a creator (POST /qzo/creator/campaign/join/)",
    .long_help = creator_campaign_join::kLong,
    .flags = creator_campaign_join::kFlags,
    .run = cli::Requested<creator_campaign_join::build, api::qzo::JoinCreatorCampaign, creator_campaign_join::human, creator_campaign_join::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
