/*
 * Registers the status "update" leaf under "auvana adgroup status", which enables, pauses or
 * deletes a batch of ad groups. build copies the repeatable ID flag and the status into a request
 * and runs its Validate. cli::Requested then sends the request with UpdateAdgroupStatus and passes
 * the reply to human.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

namespace adgroup_status_update {

constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .kind = cli::FlagKind::StringSlice, .usage = "REQUIRED. Adgroup IDs (repeatable; 1-20)", .required = true};
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "REQUIRED. DISABLE / ENABLE / DELETE", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdgroupID, &kOperationStatus, &kDryRunTyped};

constexpr std::string_view kLong = R"(Enable, pause (DISABLE), or delete a batch of Upgraded Auvana Ad Groups.

REQUIRED: --adgroup-id (repeatable; 1-20), --operation-status (DISABLE / ENABLE / DELETE).

Examples:
  qzcli auvana adgroup status update --adgroup-id=111 --adgroup-id=222 --operation-status=DISABLE
  qzcli auvana adgroup status update --adgroup-id=111 --operation-status=ENABLE)";

Result<api::auvana::AdgroupStatusUpdateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::auvana::AdgroupStatusUpdateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .adgroup_ids = ctx.list(kAdgroupID),
      .operation_status = ctx.str(kOperationStatus),
  };
  // Checking happens before the request is sent, so a failed Validate ends the command without an
  // API call.
  QZ_TRY(req.Validate());
  return req;
}

// The response splits results into successes and failures. Successes print as OK lines on stdout
// and failures as ERR lines on stderr, and the returned status stays OK even when error_list is
// not empty.
Status human(const api::auvana::AdgroupStatusUpdateRequest&, const api::auvana::AdgroupStatusUpdateResponse& r) {
  for (const auto& g : r.adgroup_list) gofmt::outf("OK  %s  status=%s\n", g.adgroup_id, g.status);
  for (const auto& e : r.error_list) gofmt::errf("ERR  %s  %s\n", e.adgroup_id, e.error_message);
  return {};
}

}  // namespace adgroup_status_update

QZ_COMMAND(adgroupStatusUpdateCmd, {
    .use = "update",
    .short_help = "Enable / pause / delete Auvana adgroups (POST /auvana/adgroup/status/update/)",
    .long_help = adgroup_status_update::kLong,
    .flags = adgroup_status_update::kFlags,
    .run = cli::Requested<adgroup_status_update::build, api::auvana::UpdateAdgroupStatus, adgroup_status_update::human,
                            kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
