/*
 * Registers the "status-update" leaf under "auvana ad", which enables, disables or deletes a batch
 * of ads in one request. cli::Requested calls build to assemble the request, sends it with
 * UpdateAdStatus, then calls human with both the request and the response. kPrintBodyDry ties the
 * run to the dry-run flag listed in kFlags.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace ad_status_update {

constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = cli::FlagKind::StringSlice, .usage = "Auvana ad IDs (max 20)", .required = true};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "DISABLE / ENABLE / DELETE", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdIDs, &kOperationStatus, &kDryRunPrintBody};

constexpr std::string_view kLong = R"(Update the operation status of one or more Upgraded Auvana Ads.

Required:
  --ad-ids             Auvana ad IDs, at most 20. Use 'qzcli auvana ad list' to discover.
  --operation-status   DISABLE (pause) / ENABLE / DELETE.

Deleted ads, or ads in deleted campaigns / ad groups, cannot be modified.
DELETE is irreversible from the API; act with care.

Examples:
  qzcli auvana ad status-update --ad-ids=111,222 --operation-status=DISABLE
  qzcli auvana ad status-update --ad-ids=111 --operation-status=ENABLE
  qzcli auvana ad status-update --ad-ids=111 --operation-status=DELETE --dry-run)";

// Copies the flags into the request with no count or value check here, unlike the adgroup
// builders, which call Validate before returning.
api::auvana::AdStatusUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .auvana_ad_ids = ctx.list(kAdIDs),
      .operation_status = ctx.str(kOperationStatus),
  };
}

// Prints the response's overall status first, then each returned ad ID on its own line to stdout.
Status human(const api::auvana::AdStatusUpdateRequest&, const api::auvana::AdStatusUpdateResponse& r) {
  gofmt::outf("status=%s\n", r.status);
  for (const auto& id : r.auvana_ad_ids) io::outln(id);
  return {};
}

}  // namespace ad_status_update

QZ_COMMAND(adStatusUpdateCmd, {
    .use = "status-update",
    .short_help = "Enable / pause / delete Auvana ads (POST /auvana/ad/status/update/)",
    .long_help = ad_status_update::kLong,
    .flags = ad_status_update::kFlags,
    .run = cli::Requested<ad_status_update::build, api::auvana::UpdateAdStatus, ad_status_update::human, kPrintBodyDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
