/*
 * Implements `rf delivery timezone`. call sends the advertiser ID and the region code list to
 * GetDeliveryTimezone, and human prints one line per returned region with its time zones.
 */
#include "api/rf/rf.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::rf {

namespace delivery_timezone {

constexpr cli::Flag kRegionCodes{.name = "region-codes", .kind = cli::FlagKind::StringSlice, .usage = "Region codes, e.g. US,GB,DE", .required = true};
constexpr const cli::Flag* kFlags[] = {&kRegionCodes};

constexpr std::string_view kLong = R"(Get the delivery time zones that R&F ad groups can use in the given regions.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --region-codes    Region codes, repeated or comma-separated (e.g. US,GB,DE)

Example:
  qzcli rf delivery timezone --region-codes=US,GB)";

Result<core::Answer<api::rf::DeliveryTimezoneResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::rf::GetDeliveryTimezone(s.client, {s.settings.AdvertiserID, ctx.list(kRegionCodes)});
}

Status human(const api::rf::DeliveryTimezoneResponse& resp) {
  for (const auto& tz : resp.timezone_info) {
    std::string zones;
    // Joins the zones with commas and no spaces: two zones A and B give "A,B". A region with no
    // zones prints an empty zone column.
    for (const auto& z : tz.delivery_timezone) zones += (zones.empty() ? "" : ",") + z;
    gofmt::outf("%s  %s\n", tz.region_code, zones);
  }
  return {};
}

}  // namespace delivery_timezone

QZ_COMMAND(deliveryTimezoneCmd, {
    .use = "timezone",
    .short_help = "Get R&F delivery time zones by region (GET /rf/delivery/timezone/)",
    .long_help = delivery_timezone::kLong,
    .flags = delivery_timezone::kFlags,
    .run = cli::Answered<delivery_timezone::call, delivery_timezone::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::rf
