/*
 * Implements ad-benchmark get, which compares ads, ad groups or campaigns with platform
 * benchmarks. call builds an AdBenchmarkRequest from the session's advertiser ID and the flags,
 * adds an ID filter only when one is asked for, and sends it with GetAdBenchmark. human prints the
 * comparison date to stderr. For each row it then prints a line of dimension values and one
 * indented line per metric, followed by a page footer built from page_info.
 */
#include "api/report/report.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::report {

namespace ad_benchmark_get {

using cli::FlagKind;

// The window is a string flag and is copied into the request unparsed, so '14' is sent exactly as
// given.
constexpr cli::Flag kCompareTimeWindow{.name = "compare-time-window", .usage = "Comparison window in days: 7 (default) / 14 / 30 / 60"};
constexpr cli::Flag kDimensions{.name = "dimensions", .kind = FlagKind::StringSlice, .usage = "1-4 of LOCATION / AD_CATEGORY / EXTERNAL_ACTION / PLACEMENT", .required = true};
constexpr cli::Flag kMetricsFields{.name = "metrics-fields", .kind = FlagKind::StringSlice, .usage = "Metrics to fetch (all when empty)"};
constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = FlagKind::StringSlice, .usage = "Filter by ad IDs"};
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = FlagKind::StringSlice, .usage = "Filter by ad group IDs"};
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter by campaign IDs"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "Sort field (default CREATE_TIME)"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DES"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10)"};

constexpr const cli::Flag* kFlags[] = {&kCompareTimeWindow, &kDimensions, &kMetricsFields, &kAdIDs, &kAdgroupIDs,
                                       &kCampaignIDs, &kSortField, &kSortType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Compare ads, ad groups or campaigns with the platform's benchmarks. Each metric
is a percentile between 0 and 1 among ads of the same dimension slice.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --dimensions      1-4 of LOCATION / AD_CATEGORY / EXTERNAL_ACTION / PLACEMENT
  one (and only one) of --ad-ids / --adgroup-ids / --campaign-ids

Optional:
  --compare-time-window   7 (default) / 14 / 30 / 60 days
  --metrics-fields        Metrics to fetch (all when empty)
  --sort-field            Default CREATE_TIME
  --sort-type             ASC / DES
  --page, --page-size     Default 1 and 10

Notes:
  - Data arrives with 30-48 hours of latency.
  - An ad needs at least 1000 impressions within the window, or its metrics come back empty.

Example:
  qzcli report ad-benchmark get --dimensions=LOCATION,PLACEMENT --ad-ids=123,456)";

// The advertiser comes from the session settings rather than from a flag of this command, which is
// why it is absent from kFlags.
Result<core::Answer<api::report::AdBenchmarkResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::report::AdBenchmarkRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .CompareTimeWindow = ctx.str(kCompareTimeWindow),
      .Dimensions = ctx.list(kDimensions),
      .MetricsFields = ctx.list(kMetricsFields),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // A filter object is attached only when at least one ID list is non-empty. It then carries all
  // three lists, so --ad-ids=1,2 alone gives ad IDs {1,2} and two empty lists.
  if (!ctx.list(kAdIDs).empty() || !ctx.list(kAdgroupIDs).empty() || !ctx.list(kCampaignIDs).empty())
    req.Filtering = api::report::AdBenchmarkFilter{ctx.list(kAdIDs), ctx.list(kAdgroupIDs), ctx.list(kCampaignIDs)};
  return api::report::GetAdBenchmark(s.client, req);
}

Status human(const api::report::AdBenchmarkResponse& r) {
  if (!r.compare_date.empty()) gofmt::errf("compare_date=%s\n", r.compare_date);
  // The empty-list message names the impression minimum, which is one reason the list can come
  // back empty.
  return output::PrintList(r.list, "no benchmark data (each ad must have ≥1000 impressions in the comparison window)",
                           output::Page(r.page_info), [&](const auto& row) {
                             // Rows without info print with the fields of a default
                             // AdBenchmarkInfo, so the dimension line still appears for every row.
                             const auto info = row.info.value_or(api::report::AdBenchmarkInfo{});
                             gofmt::outf("ad_id=%s  location=%s  placement=%s  ad_category=%s  external_action=%s\n",
                                         info.ad_id, info.location, info.placement, info.ad_category,
                                         info.external_action);
                             // Each metric line is the name padded to 22 columns and the value at
                             // two decimals, e.g. a percentile of 0.8731 prints as 0.87.
                             for (const auto& [name, value] : row.metrics) gofmt::outf("  %-22s %.2f\n", name, value);
                           });
}

}  // namespace ad_benchmark_get

QZ_COMMAND(adBenchmarkGetCmd, {
    .use = "get",
    .short_help = "Get ad benchmark performance (GET /report/ad_benchmark/get/)",
    .long_help = ad_benchmark_get::kLong,
    .flags = ad_benchmark_get::kFlags,
    .run = cli::Answered<ad_benchmark_get::call, ad_benchmark_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::report
