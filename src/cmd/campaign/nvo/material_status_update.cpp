/*
 * Enables or disables creatives in a Legacy Auvana Campaign, built entirely from flags rather than
 * a JSON body. build turns the session's advertiser and the three required flags into a request.
 * cli::Requested joins build, UpdateNvoMaterialStatus, human and the dry-run form kDry into the
 * run function. human reports what the response echoes back rather than what was sent.
 */
#include "api/campaign/nvo.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/nvo/nvo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace material_status_update {

using cli::FlagKind;

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Auvana campaign ID (required)", .required = true};
// A string slice, so --ad-material-id=M1,M2 and two repeated flags both yield the list M1, M2; the
// limit of 20 appears only in the help text.
constexpr cli::Flag kAdMaterialID{.name = "ad-material-id", .kind = FlagKind::StringSlice, .usage = "Ad material ID(s); repeat or comma-separate. Max 20 (required)", .required = true};
constexpr cli::Flag kMaterialStatus{.name = "material-status", .usage = "ENABLE or DISABLE (required)", .required = true};
// kDry below is built from this flag, so the plain dry-run style applies to it.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kCampaignID, &kAdMaterialID, &kMaterialStatus, &kDryRun};

constexpr std::string_view kLong = R"(Disable or enable one or more creatives (video, carousel or platform post) in a
Legacy Auvana Campaign.

The ad material ID is not the ID returned by a creative upload: it is the one the campaign read
returns for the creative inside this campaign.

Required:
  --campaign-id       Auvana campaign ID
  --ad-material-id    Ad material ID(s); repeat or comma-separate. Max 20 (1 for carousels)
  --material-status   ENABLE or DISABLE

Example:
  qzcli campaign nvo material-status update --campaign-id=123 --ad-material-id=M1,M2 --material-status=DISABLE

)" QZ_NVO_DEPRECATION;

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// No values are checked here: campaign ID, material IDs and status text go into the request as
// given.
api::campaign::NvoMaterialStatusUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .campaign_id = ctx.str(kCampaignID),
      .ad_material_ids = ctx.list(kAdMaterialID),
      .material_status = ctx.str(kMaterialStatus),
  };
}

Status human(const api::campaign::NvoMaterialStatusUpdateRequest&,
             const api::campaign::NvoMaterialStatusUpdateResponse& r) {
  // The count is the number of IDs in the response, and each ID is then printed on its own line.
  gofmt::outf("campaign=%s  status=%s  materials=%d\n", r.campaign_id, r.material_status, r.ad_material_ids.size());
  for (const auto& id : r.ad_material_ids) io::outln(id);
  return {};
}

}  // namespace material_status_update

QZ_COMMAND(nvoMaterialStatusUpdateCmd, {
    .use = "update",
    .short_help = "Disable or enable creatives in a Legacy Auvana Campaign (POST /campaign/nvo/material_status/update/)",
    .long_help = material_status_update::kLong,
    .flags = material_status_update::kFlags,
    .run = cli::Requested<material_status_update::build, api::campaign::UpdateNvoMaterialStatus,
                            material_status_update::human, material_status_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
