/*
 * Implements "qzo campaign link", which sends or revokes a request asking a creator to link a post
 * to a campaign. build copies four string flags into a QcmCampaignLinkRequest. cli::Requested
 * sends it through LinkQcmCampaign and prints the returned request state with human. The reminder
 * limits and the REVOKE rule in the help text describe platform behaviour, not checks made in this
 * file.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace campaign_link {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID", .required = true};
constexpr cli::Flag kVideoID{.name = "video-id", .usage = "The creator's public post", .required = true};
// The value is sent as typed; LINK and REVOKE are the values the help lists.
constexpr cli::Flag kAction{.name = "action", .usage = "LINK / REVOKE", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kCampaignID, &kVideoID, &kAction, &kDryRun};

constexpr std::string_view kLong = R"(Ask a creator to link one of their public posts to a campaign (LINK), or revoke
such a request (REVOKE).

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --campaign-id          The campaign (from `qzcli qzo campaign list`)
  --video-id             The post
  --action               LINK or REVOKE

Works only for creators already invited and posts not linked to another campaign. A LINK
reminder needs 24 hours since the last one, and a request takes at most 2 reminders; REVOKE
works once, before the creator answered.

Example:
  qzcli qzo campaign link --qzo-qcm-account-id=123 --campaign-id=456 --video-id=7300000000000000000 --action=LINK)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// All fields are plain strings, including the post ID, so long numeric IDs pass through without
// conversion.
api::qzo::QcmCampaignLinkRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.qzo_qcm_account_id = ctx.str(kAccountID),
          .campaign_id = ctx.str(kCampaignID),
          .video_id = ctx.str(kVideoID),
          .action = ctx.str(kAction)};
}

// Prints the request's state: the reminders column shows number_of_requests, converted to int64_t
// before formatting, next to the last reminder timestamp.
Status human(const api::qzo::QcmCampaignLinkRequest&, const api::qzo::QcmCampaignLinkResponse& r) {
  gofmt::outf("%s  status=%s  type=%s  reminders=%d  last_reminded=%s\n", r.video_id, r.status, r.campaign_type,
              int64_t(r.number_of_requests), r.last_reminded_timestamp);
  return {};
}

}  // namespace campaign_link

QZ_COMMAND(qcmCampaignLinkCmd, {
    .use = "link",
    .short_help = "Send or revoke a QZO video linking request (POST /qzo/qcm/campaign/link/)",
    .long_help = campaign_link::kLong,
    .flags = campaign_link::kFlags,
    .run = cli::Requested<campaign_link::build, api::qzo::LinkQcmCampaign, campaign_link::human, campaign_link::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
