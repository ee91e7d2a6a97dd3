/*
 * Defines `ad aco material-status update`, which sends an ENABLE or DISABLE status for material
 * IDs in one ad group. build maps the session advertiser ID and three flags into an
 * ACOMaterialStatusUpdateRequest. cli::Requested chains build, api::ad::UpdateACOMaterialStatus
 * and human, with kDry attaching the dry-run form. With --dry-run, the help says the JSON body is
 * printed and the API is not called. human reports the fields echoed back in the response.
 */
#include "api/ad/ad.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::ad {

namespace aco_material_status_update {

using cli::FlagKind;

// The request field is ad_group_id, unlike the adgroup_id used by the ACO get and update commands.
// Keep the two spellings apart when editing.
constexpr cli::Flag kAdGroupID{.name = "ad-group-id", .usage = "Adgroup ID (the doc uses ad_group_id with underscore)", .required = true};
// The help says the platform accepts one material id per call, but build forwards whatever list is
// given.
constexpr cli::Flag kMaterialIDs{.name = "material-ids", .kind = FlagKind::StringSlice, .usage = "Material IDs to update (typically 1)", .required = true};
// The value is passed through as typed. ENABLE and DISABLE are listed only in the usage, and no
// default status is applied, as the help stresses.
constexpr cli::Flag kMaterialStatus{.name = "material-status", .usage = "ENABLE or DISABLE", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kAdGroupID, &kMaterialIDs, &kMaterialStatus, &kDryRun};

constexpr std::string_view kLong = R"(Turn one Smart Creative material (title, image or video) on or off.
The platform accepts one material id per call.

Required:
  --advertiser-id     Advertiser ID (global flag)
  --ad-group-id       Ad group ID. This endpoint uses ad_group_id, unlike adgroup_id of the
                      get, create and update endpoints.
  --material-ids      Material ID(s) to update
  --material-status   ENABLE or DISABLE

This is a status-modifying write — there is no operation_status default-DISABLE:
pass exactly the status you want.

Example:
  qzcli ad aco material-status update --ad-group-id=123 --material-ids=456 --material-status=DISABLE)";

// Binds dry-run handling to kDryRun. The Marshalled style is the option cli::Requested receives
// for printing the body.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Marshalled};

// Takes const references, so it only reads flags and settings and has no side effects before the
// request is sent.
api::ad::ACOMaterialStatusUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .ad_group_id = ctx.str(kAdGroupID),
      .material_ids = ctx.list(kMaterialIDs),
      .material_status = ctx.str(kMaterialStatus),
  };
}

// The request parameter is unnamed, so every printed value comes from the response. material_ids
// uses %v because it is a list, unlike the %s string fields. The line goes to stderr through errf.
Status human(const api::ad::ACOMaterialStatusUpdateRequest&, const api::ad::ACOMaterialStatusUpdateResponse& r) {
  gofmt::errf("ad_group_id=%s  material_ids=%v  status=%s\n", r.ad_group_id, r.material_ids, r.material_status);
  return {};
}

}  // namespace aco_material_status_update

QZ_COMMAND(acoMaterialStatusUpdateCmd, {
    .use = "update",
    .short_help = "Update Smart Creative material statuses (POST /ad/aco/material_status/update/)",
    .long_help = aco_material_status_update::kLong,
    .flags = aco_material_status_update::kFlags,
    .run = cli::Requested<aco_material_status_update::build, api::ad::UpdateACOMaterialStatus,
                            aco_material_status_update::human, aco_material_status_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ad
