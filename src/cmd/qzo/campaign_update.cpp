#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

namespace campaign_update {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID", .required = true};
constexpr cli::Flag kCampaignType{.name = "campaign-type", .usage = "CAMPAIGN / BRAND_LINK", .required = true};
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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::qzo::QcmCampaignUpdateRequest req{.qzo_qcm_account_id = ctx.str(kAccountID),
                                         .campaign_id = ctx.str(kCampaignID),
                                         .campaign_type = ctx.str(kCampaignType),
                                         .handle_names = ctx.list(kCampaignHandleNames),
                                         .send_notification = cli::givenBool(ctx, kSendNotification),
                                         .advertiser_ids = ctx.list(kCampaignAdvertiserIDs)};
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req, cli::DryRunStyle::Plain);
  QZ_TRY_ASSIGN(auto answer, api::qzo::UpdateQcmCampaign(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("campaign updated: %s\n", answer.response.campaign_id);
  printCampaignResult(answer.response);
  return {};
}

}  // namespace campaign_update

QZ_COMMAND(qcmCampaignUpdateCmd, {
    .use = "update",
    .short_help = "Update a QZO campaign (POST /qzo/qcm/campaign/update/)",
    .long_help = campaign_update::kLong,
    .flags = campaign_update::kFlags,
    .run = campaign_update::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
