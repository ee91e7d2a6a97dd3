/*
 * Enables or disables creatives inside one Auvana ad. build turns the three required flags into a
 * request, and cli::Requested sends it through UpdateAdMaterialStatus. human prints the ad ID and
 * the new status from the response, then each material ID the response returned. The limit of 20
 * IDs and the rule against mixing carousel and non-carousel creatives, both from the help text,
 * are not checked here.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace ad_material_status_update {

constexpr cli::Flag kAdID{.name = "ad-id", .usage = "Auvana ad ID", .required = true};
// A StringSlice, so IDs can be given comma-separated, as in M1,M2 from the examples.
constexpr cli::Flag kMaterialIDs{.name = "material-ids", .kind = cli::FlagKind::StringSlice, .usage = "ad_material_ids (max 20)", .required = true};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "DISABLE / ENABLE", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdID, &kMaterialIDs, &kOperationStatus, &kDryRunPrintBody};

constexpr std::string_view kLong = R"(Disable or enable one or more creatives (ad materials) inside an Upgraded Auvana Ad.

Required:
  --ad-id              Auvana ad ID
  --material-ids       ad_material_ids, at most 20, from the ad list endpoint /auvana/ad/get/.
                       An ad material ID is the ad-specific creative ID, not the creative library ID.
  --operation-status   DISABLE (pause) / ENABLE.

Note: You cannot mix carousel and non-carousel creative types in the same call.

Examples:
  qzcli auvana ad material-status-update --ad-id=789 --material-ids=M1,M2 --operation-status=DISABLE
  qzcli auvana ad material-status-update --ad-id=789 --material-ids=M1 --operation-status=ENABLE)";

api::auvana::AdMaterialStatusUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .auvana_ad_id = ctx.str(kAdID),
      .ad_material_ids = ctx.list(kMaterialIDs),
      .operation_status = ctx.str(kOperationStatus),
  };
}

// Unlike the appeal command, this reads the response. The status comes through
// MaterialStatusName(), and each returned material ID is printed on its own line.
Status human(const api::auvana::AdMaterialStatusUpdateRequest&, const api::auvana::AdMaterialStatusUpdateResponse& r) {
  gofmt::outf("ad=%s  status=%s\n", r.auvana_ad_id, r.MaterialStatusName());
  for (const auto& id : r.ad_material_ids) io::outln(id);
  return {};
}

}  // namespace ad_material_status_update

QZ_COMMAND(adMaterialStatusUpdateCmd, {
    .use = "material-status-update",
    .short_help = "Disable / enable creatives in an ad (POST /auvana/ad/material_status/update/)",
    .long_help = ad_material_status_update::kLong,
    .flags = ad_material_status_update::kFlags,
    .run = cli::Requested<ad_material_status_update::build, api::auvana::UpdateAdMaterialStatus,
                            ad_material_status_update::human, kPrintBodyDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
