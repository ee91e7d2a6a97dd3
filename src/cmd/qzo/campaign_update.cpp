/*
 * Implements "qzo campaign update", which adds creator handles or ad accounts to an existing
 * campaign. build reads the required campaign ID and type plus the shared handle, notification and
 * advertiser flags into a QcmCampaignUpdateRequest. cli::Requested sends it through
 * UpdateQcmCampaign and prints the result with human, and kDry handles --dry-run.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace campaign_update {

// The campaign ID and type are both required flags, unlike in the create command, where they are
// optional.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID", .required = true};
constexpr cli::Flag kCampaignType{.name = "campaign-type", .usage = "CAMPAIGN / BRAND_LINK", .required = true};
// The handle, notification and advertiser-ID flags are the same shared definitions that campaign
// create uses.
constexpr const cli::Flag* kFlags[] = {&kAccountID,           &kCampaignID,       &kCampaignType,
                                       &kCampaignHandleNames, &kSendNotification, &kCampaignAdvertiserIDs,
                                       &kDryRun};

constexpr std::string_view kLong = R"(Update a creator-marketplace campaign: add creators (CAMPAIGN type only) or ad
accounts.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --campaign-id          The campaign (from `qzcli qzo campaign list`)
  --campaign-type        CAMPAIGN or BRAND_LINK

Optional:
  --handle-names         Creator handles to add (CAMPAIGN type only)
  --advertiser-ids       Ad accounts to add, at most 50
  --send-notification    Sent only when given (also =false)
  --dry-run              Print the request and exit

Example:
  qzcli qzo campaign update --qzo-qcm-account-id=123 --campaign-id=456 --campaign-type=CAMPAIGN --handle-names=carol)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// send_notification goes through givenBool, so leaving the flag out sends nothing while =false
// sends false. The handle and advertiser lists are forwarded even when empty.
api::qzo::QcmCampaignUpdateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.qzo_qcm_account_id = ctx.str(kAccountID),
          .campaign_id = ctx.str(kCampaignID),
          .campaign_type = ctx.str(kCampaignType),
          .handle_names = ctx.list(kCampaignHandleNames),
          .send_notification = cli::givenBool(ctx, kSendNotification),
          .advertiser_ids = ctx.list(kCampaignAdvertiserIDs)};
}

// printCampaignResult is the same printer the create command uses; only the stderr confirmation
// text differs.
Status human(const api::qzo::QcmCampaignUpdateRequest&, const api::qzo::QcmCampaignUpdateResponse& r) {
  gofmt::errf("campaign updated: %s\n", r.campaign_id);
  printCampaignResult(r);
  return {};
}

}  // namespace campaign_update

QZ_COMMAND(qcmCampaignUpdateCmd, {
    .use = "update",
    .short_help = "Update a QZO campaign (POST /qzo/qcm/campaign/update/)",
    .long_help = campaign_update::kLong,
    .flags = campaign_update::kFlags,
    .run = cli::Requested<campaign_update::build, api::qzo::UpdateQcmCampaign, campaign_update::human, campaign_update::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
