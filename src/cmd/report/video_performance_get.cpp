/*
 * Implements `report video-performance get`, which reads per-second performance of ads or videos.
 * call turns the flags into a request plus an optional filter and sends it. cli::Answered pairs
 * call with human, which prints each returned row, its metric series and the paging info. The
 * filter is filled from every filter flag at once and attached only when at least one of them
 * yields a field.
 */
#include "api/report/report.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::report {

namespace video_performance_get {

using cli::FlagKind;

constexpr cli::Flag kReportType{.name = "report-type", .usage = "AD (default, deprecated) / VIDEO"};
constexpr cli::Flag kMetricsFields{.name = "metrics-fields", .kind = FlagKind::StringSlice, .usage = "Metrics to fetch (all when empty)"};
constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = FlagKind::StringSlice, .usage = "For AD: ad IDs (max 200)"};
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = FlagKind::StringSlice, .usage = "For AD: ad group IDs"};
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice, .usage = "For AD: campaign IDs"};
constexpr cli::Flag kMaterialIDs{.name = "material-ids", .kind = FlagKind::StringSlice, .usage = "For VIDEO: material IDs (max 1)"};
constexpr cli::Flag kVideoIDs{.name = "video-ids", .kind = FlagKind::StringSlice, .usage = "For VIDEO: video IDs (max 1)"};
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "For VIDEO: YYYY-MM-DD hh:mm:ss UTC (with --lifetime=false)"};
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "For VIDEO: YYYY-MM-DD hh:mm:ss UTC (with --lifetime=false)"};
// Help shows a default of true, but call reads this flag through cli::givenBool, in line with its
// usage text saying it is sent only when given.
constexpr cli::Flag kLifetime{.name = "lifetime", .kind = FlagKind::Bool, .usage = "For VIDEO: lifetime data (sent only when given)", .def = "true"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "Sort field (default CREATE_TIME)"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DES"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-500 (default 10)"};

constexpr const cli::Flag* kFlags[] = {&kReportType, &kMetricsFields, &kAdIDs, &kAdgroupIDs, &kCampaignIDs,
                                       &kMaterialIDs, &kVideoIDs, &kStartTime, &kEndTime, &kLifetime,
                                       &kSortField, &kSortType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get per-second (in-second / Video Insights) performance of ads or videos.

Filtering (sent as the JSON 'filtering' query parameter):
  report type AD (or none): one of --ad-ids (max 200) / --adgroup-ids / --campaign-ids
  report type VIDEO:        one of --material-ids / --video-ids (max 1 each);
                            --lifetime (default true) or --lifetime=false with
                            --start-time / --end-time (YYYY-MM-DD hh:mm:ss UTC)

Optional:
  --metrics-fields        Metrics to fetch (all when empty)
  --sort-field            Default CREATE_TIME
  --sort-type             ASC / DES
  --page, --page-size     Default 1 and 10 (page size 1-500)

Notes:
  - Data has one hour of latency.
  - A series is indexed by second from second 0; values beyond second 60 are counted in
    the 60th.

Example:
  qzcli report video-performance get --report-type=VIDEO --video-ids=v_123 --lifetime)";

// Flags are copied into the request unchecked, so the page-size range and the max ID counts named
// in the help are not enforced here.
Result<core::Answer<api::report::VideoPerformanceResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::report::VideoPerformanceRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .ReportType = ctx.str(kReportType),
      .MetricsFields = ctx.list(kMetricsFields),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  api::report::VideoPerformanceFilter filter{
      .ad_ids = ctx.list(kAdIDs),
      .adgroup_ids = ctx.list(kAdgroupIDs),
      .campaign_ids = ctx.list(kCampaignIDs),
      .material_ids = ctx.list(kMaterialIDs),
      .video_ids = ctx.list(kVideoIDs),
      .start_time = ctx.str(kStartTime),
      .end_time = ctx.str(kEndTime),
      .lifetime = cli::givenBool(ctx, kLifetime),
  };
  // A filter with no flags set serialises to an object without members, so Filtering stays unset
  // and no filtering parameter is added. For example, --video-ids=v_123 alone adds one member and
  // attaches the filter. AD and VIDEO fields are not checked against --report-type here.
  if (!json::toNode(filter).members.empty()) req.Filtering = std::move(filter);
  return api::report::GetVideoPerformance(s.client, req);
}

Status human(const api::report::VideoPerformanceResponse& r) {
  // PrintList gets the empty-list message, the paging info converted through output::Page, and a
  // lambda that renders one row.
  return output::PrintList(r.list, "no per-second data returned", output::Page(r.page_info), [&](const auto& row) {
    // A row without info still prints its header line, using a default-constructed
    // VideoPerformanceInfo.
    const auto info = row.info.value_or(api::report::VideoPerformanceInfo{});
    gofmt::outf("ad_id=%s  video_id=%s  duration=%ds\n", info.ad_id, info.video_id, info.duration.value);
    // Each metric goes on its own indented line, with the name left-aligned in 16 columns and the
    // whole series formatted by %v.
    for (const auto& [name, series] : row.metrics) gofmt::outf("  %-16s %v\n", name, series);
  });
}

}  // namespace video_performance_get

QZ_COMMAND(videoPerformanceGetCmd, {
    .use = "get",
    .short_help = "Get in-second / Video Insights performance (GET /report/video_performance/get/)",
    .long_help = video_performance_get::kLong,
    .flags = video_performance_get::kFlags,
    .run = cli::Answered<video_performance_get::call, video_performance_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::report
