/*
 * Defines creative-fatigue get, which fetches day-by-day fatigue metrics for one ad over a date
 * range. call packs the session's advertiser ID, the ad, the start and end dates and the paging
 * flags into a GetRequest. human prints one line per row via output::PrintList. That helper also
 * receives the page info and a message to show for an empty result.
 */
#include "api/creative_fatigue/creative_fatigue.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::creative_fatigue {

namespace get {

using cli::FlagKind;

constexpr cli::Flag kAdID{.name = "ad-id", .usage = "Ad ID to query", .required = true};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "YYYY-MM-DD, included (advertiser time zone)", .required = true};
// Per the usage text the end date is excluded, so --start-date=2025-01-01 --end-date=2025-01-15
// covers the 14 days from the 1st through the 14th.
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "YYYY-MM-DD, excluded (advertiser time zone)", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-500 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kAdID, &kStartDate, &kEndDate, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get Creative Fatigue Detection results: day by day, whether an ad's creative shows
fatigue.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --ad-id           The ad to query
  --start-date      YYYY-MM-DD, included (advertiser time zone)
  --end-date        YYYY-MM-DD, excluded

Optional:
  --page, --page-size   Default 1 and 10 (page size 1-500)

Each row carries has_fatigue, fatigue_index, dnu, dnu_ratio, spend, cost_per_conversion
and skan_cost_per_conversion.

Notes:
  - Only the last 60 days can be queried.
  - The feature is allow-listed by the platform.

Example:
  qzcli creative-fatigue get --ad-id=123 --start-date=2025-01-01 --end-date=2025-01-15)";

Result<core::Answer<api::creative_fatigue::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::creative_fatigue::GetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AdID = ctx.str(kAdID),
      .Filter = api::creative_fatigue::Filtering{ctx.str(kStartDate), ctx.str(kEndDate)},
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::creative_fatigue::Get(s.client, req);
}

Status human(const api::creative_fatigue::GetResponse& r) {
  return output::PrintList(r.list, "no fatigue rows returned (check date range / allowlist access)",
                           output::Page(r.page_info), [&](const auto& row) {
                             const auto& m = row.metrics;
                             gofmt::outf(
                                 "%s  ad=%s  adgroup=%s  fatigue=%t  index=%.4f  dnu=%.0f  dnu_ratio=%.2f  spend=%.2f  "
                                 "cpa=%.2f  skan_cpa=%.2f\n",
                                 row.date, row.ad_id, row.adgroup_id, m.has_fatigue, m.fatigue_index, m.dnu,
                                 m.dnu_ratio, m.spend, m.cost_per_conversion, m.skan_cost_per_conversion);
                           });
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get Creative Fatigue Detection results (GET /creative_fatigue/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative_fatigue
