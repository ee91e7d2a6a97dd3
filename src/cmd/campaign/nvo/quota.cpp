/*
 * Shows the Legacy Auvana Campaign quota for the session's advertiser. call sends only the
 * advertiser ID. human prints the used and total counts, the active campaign IDs and, at the cap,
 * a warning on stderr.
 */
#include "api/campaign/nvo.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/nvo/nvo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace quota {

constexpr std::string_view kLong = R"(Get the dynamic quota on active Legacy Auvana Campaigns for an ad account:
the total quota, the used quota and, when some quota is used, the IDs of the active campaigns.

Required:
  --advertiser-id   Advertiser ID (global flag, env QUAZEL_ADVERTISER_ID or credentials file)

Example:
  qzcli campaign nvo quota get --advertiser-id=123

)" QZ_NVO_DEPRECATION;

// The flag context is unused, since the command declares no flags of its own.
Result<core::Answer<api::campaign::NvoQuotaGetResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::campaign::GetNvoQuota(s.client, s.settings.AdvertiserID);
}

Status human(const api::campaign::NvoQuotaGetResponse& q) {
  gofmt::outf("quota: used=%d total=%d\n", q.used_quota, q.total_quota);
  for (const auto& id : q.CampaignIDs()) io::outln(id);
  // The warning needs a positive total, so used=3 total=3 warns while used=0 total=0 stays silent;
  // used above total also warns.
  if (q.total_quota > 0 && q.used_quota >= q.total_quota)
    io::errln("quota exhausted; pause an active Auvana Campaign with /campaign/status/update/ to free quota");
  return {};
}

}  // namespace quota

QZ_COMMAND(nvoQuotaGetCmd, {
    .use = "get",
    .short_help = "Get the dynamic quota on Legacy Auvana Campaigns (GET /campaign/nvo/quota/get/)",
    .long_help = quota::kLong,
    .run = cli::Answered<quota::call, quota::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
