/*
 * Defines `auvana campaign status update`, which sets one operation status (DELETE, DISABLE or
 * ENABLE) on a batch of campaigns in a single call. build collects the repeated --campaign-id
 * values, the target status and the optional postback window mode into a
 * CampaignStatusUpdateRequest with the session's advertiser id, then validates it. cli::Requested
 * sends the request through UpdateCampaignStatus, or prints it under --dry-run, and human reports
 * the result for each campaign.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace campaign_status_update {

// Both this flag and --operation-status set .required, so the parser demands them. The 1-20 count
// named in the usage is not checked in this file.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .kind = cli::FlagKind::StringSlice, .usage = "REQUIRED. Campaign IDs (repeatable; 1-20)", .required = true};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "REQUIRED. DELETE / DISABLE / ENABLE", .required = true};
constexpr cli::Flag kPostbackWindowMode{.name = "postback-window-mode", .usage = "POSTBACK_WINDOW_MODE1/2/3 (IOS14_CAMPAIGN + SKAN 4.0 + DISABLE only)"};
constexpr const cli::Flag* kFlags[] = {&kCampaignID, &kOperationStatus, &kPostbackWindowMode, &kDryRunTyped};

constexpr std::string_view kLong = R"(Enable, pause (DISABLE) or delete a batch of upgraded Auvana campaigns.

Required:
  --campaign-id        Campaign IDs (repeatable; at most 20)
  --operation-status   DELETE / DISABLE / ENABLE

Optional:
  --postback-window-mode   Only for IOS14_CAMPAIGN with SKAN 4.0 enabled and operation status DISABLE

Examples:
  qzcli auvana campaign status update --campaign-id=111 --campaign-id=222 --operation-status=DISABLE
  qzcli auvana campaign status update --campaign-id=111 --operation-status=ENABLE)";

Result<api::auvana::CampaignStatusUpdateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::auvana::CampaignStatusUpdateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .campaign_ids = ctx.list(kCampaignID),
      .operation_status = ctx.str(kOperationStatus),
      .postback_window_mode = ctx.str(kPostbackWindowMode),
  };
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::auvana::CampaignStatusUpdateRequest&, const api::auvana::CampaignStatusUpdateResponse& r) {
  // Successes go to stdout and per-campaign failures to stderr, and the status is success either
  // way. For example, three ids with one rejected print two OK lines and one ERR line.
  for (const auto& c : r.campaign_list) gofmt::outf("OK  %s  status=%s\n", c.campaign_id, c.status);
  for (const auto& e : r.error_list) gofmt::errf("ERR  %s  %s\n", e.campaign_id, e.error_message);
  return {};
}

}  // namespace campaign_status_update

QZ_COMMAND(campaignStatusUpdateCmd, {
    .use = "update",
    .short_help = "Enable / pause / delete Auvana campaigns (POST /auvana/campaign/status/update/)",
    .long_help = campaign_status_update::kLong,
    .flags = campaign_status_update::kFlags,
    .run = cli::Requested<campaign_status_update::build, api::auvana::UpdateCampaignStatus,
                            campaign_status_update::human, kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
