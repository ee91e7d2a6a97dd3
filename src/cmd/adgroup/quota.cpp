/*
 * Defines `adgroup quota`, which reads the advertiser's active ad group quota. call ignores the
 * flag context and sends only the session advertiser ID to api::adgroup::GetAdgroupQuota. human
 * prints total, used and their difference as available. The command registers no flags of its own.
 */
#include "api/adgroup/adgroup.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::adgroup {

namespace quota {

constexpr std::string_view kLong = R"(Get the dynamic quota on the number of active auction ad groups of the advertiser.

Notes:
  - Advertisers with a fixed quota get total=5000 used=0.
  - Punished advertisers get total=0 used=0.
  - When used equals total, further ad groups can still be created, but the platform
    deactivates them within seconds and they cannot be reactivated through
    /adgroup/status/update/.

Example:
  qzcli adgroup quota --advertiser-id=123)";

Result<core::Answer<api::adgroup::AdgroupQuotaResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::adgroup::GetAdgroupQuota(s.client, {.AdvertiserID = s.settings.AdvertiserID});
}

Status human(const api::adgroup::AdgroupQuotaResponse& r) {
  // The available value is computed locally as total minus used. For example, total=5000 used=4990
  // prints available=10, and a punished advertiser's 0/0 prints 0.
  gofmt::outf("total=%d used=%d available=%d\n", r.total_adgroup_quota, r.used_adgroup_quota,
              r.total_adgroup_quota - r.used_adgroup_quota);
  return {};
}

}  // namespace quota

QZ_COMMAND(quotaCmd, {
    .use = "quota",
    .short_help = "Get dynamic quota on active ad groups (GET /adgroup/quota/)",
    .long_help = quota::kLong,
    .run = cli::Answered<quota::call, quota::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::adgroup
