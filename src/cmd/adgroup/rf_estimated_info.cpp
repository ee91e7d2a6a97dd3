/*
 * Defines the `estimated-info` command, which fetches Reach & Frequency estimates for a list of ad
 * groups under the session's advertiser. `call` builds the request from the session's advertiser
 * id and the `--adgroup-ids` list, then hands it to the API wrapper. `human` then prints each
 * returned entry as a summary line followed by indented daily-cost and frequency rows. The
 * registration joins the two through cli::Answered and requires advertiser-level access.
 */
#include "api/adgroup/adgroup.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::adgroup {

namespace rf_estimated_info {

// Required flag of kind StringSlice, so `call` reads it back with ctx.list rather than ctx.str.
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = cli::FlagKind::StringSlice, .usage = "R&F ad group IDs", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAdgroupIDs};

constexpr std::string_view kLong = R"(Query the estimated daily cost and the frequency-per-person distribution of
Reach & Frequency ad groups. Ad groups without a valid estimate are left out of the answer.

Required:
  --advertiser-id   Advertiser ID (global flag)
  --adgroup-ids     R&F ad group IDs

Example:
  qzcli adgroup rf estimated-info --adgroup-ids=111,222)";

// The advertiser id comes from the session settings, not from a flag of this command, which is why
// the registration asks for Access::Advertiser.
Result<core::Answer<api::adgroup::AdgroupRFEstimatedInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::adgroup::AdgroupRFEstimatedInfoRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AdgroupIDs = ctx.list(kAdgroupIDs),
  };
  return api::adgroup::GetAdgroupRFEstimatedInfo(s.client, req);
}

Status human(const api::adgroup::AdgroupRFEstimatedInfoResponse& resp) {
  for (const auto& e : resp.estimated_info) {
    // base_info is tested before use. When it is absent a placeholder line still shows the ad
    // group id: an entry 111 with no base info prints "111  (no base info)", followed by any of
    // its daily and frequency rows.
    if (const auto& b = e.base_info) {
      gofmt::outf("%s  budget=%g cpm=%g impression=%d reach=%d avg_freq=%g\n", e.adgroup_id, b->budget, b->cpm,
                  b->impression, b->reach, b->average_frequency);
    } else {
      gofmt::outf("%s  (no base info)\n", e.adgroup_id);
    }
    // Daily-cost and frequency rows are printed indented under their ad group line; an empty list
    // prints nothing for that entry.
    for (const auto& d : e.daily_cost) gofmt::outf("  daily  %s  cost=%g\n", d.date, d.cost);
    for (const auto& f : e.frequency_per_person) gofmt::outf("  freq=%d  pct=%g\n", f.frequency, f.percentage);
  }
  return {};
}

}  // namespace rf_estimated_info

QZ_COMMAND(rfEstimatedInfoCmd, {
    .use = "estimated-info",
    .short_help = "Get estimated info of R&F ad groups (GET /adgroup/rf/estimated/info/)",
    .long_help = rf_estimated_info::kLong,
    .flags = rf_estimated_info::kFlags,
    .run = cli::Answered<rf_estimated_info::call, rf_estimated_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::adgroup
