/*
 * Defines the `info` command of the Ordala campaign group. It fetches one campaign by the required
 * --campaign-id and prints a two-line summary. The command wires call and human into
 * cli::Answered, so the Answer that call returns carries the OrdalaInfoResponse that human
 * formats. The advertiser comes from the session settings, not from a flag in this file.
 */
#include "api/campaign/ordala.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace ordala_info {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Ordala Campaign ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kCampaignID};

constexpr std::string_view kLong = R"(Get the details of a Ordala Campaign by campaign_id.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --campaign-id     Ordala Campaign ID

Note: video_cover_url, preview_url and profile_image in item_list and custom_anchor_video_list
are temporary addresses that expire after 24, 6 and 48 hours respectively; call this endpoint
again to refresh them.

Example:
  qzcli campaign ordala info --campaign-id=CAMPAIGN_ID)";

Result<core::Answer<api::campaign::OrdalaInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::campaign::GetOrdalaInfo(s.client, s.settings.AdvertiserID, ctx.str(kCampaignID));
}

Status human(const api::campaign::OrdalaInfoResponse& c) {
  gofmt::outf("%s  %s  status=%s  type=%s/%s  budget=%.2f  roas_bid=%.2f  schedule=%s..%s\n", c.campaign_id,
              c.campaign_name, c.operation_status, c.shopping_ads_type, c.product_specific_type, c.budget, c.roas_bid,
              c.schedule_start_time, c.schedule_end_time);
  // Prints only the counts of identities and items, not their contents, so the expiring URLs
  // inside item_list never appear in this output.
  gofmt::outf("  store=%s  bc=%s  identities=%d  items=%d\n", c.store_id, c.store_authorized_bc_id,
              c.identity_list.size(), c.item_list.size());
  // Locations and age groups are optional lines, written only when non-empty and to the error
  // stream, unlike the two summary lines above.
  if (!c.location_ids.empty()) gofmt::errf("  locations: %v\n", c.location_ids);
  if (!c.age_groups.empty()) gofmt::errf("  age_groups: %v\n", c.age_groups);
  return {};
}

}  // namespace ordala_info

QZ_COMMAND(ordalaInfoCmd, {
    .use = "info",
    .short_help = "Get Ordala Campaign details (GET /campaign/ordala/info/)",
    .long_help = ordala_info::kLong,
    .flags = ordala_info::kFlags,
    .run = cli::Answered<ordala_info::call, ordala_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
