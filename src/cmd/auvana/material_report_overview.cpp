/*
 * Defines `auvana material material-report overview`, the creative report without any time-range
 * breakdown. call gathers the shared report flags and this endpoint's own plural entity-ID filters
 * into a MaterialReportFiltering, then adds the dimensions, metrics, lifetime switch, optional
 * dates, sorting and paging to build a MaterialReportOverviewRequest. It sends the request through
 * GetMaterialReportOverview. cli::Answered passes the response to human, which prints it with the
 * same report::printRows layout as the breakdown report. Unlike the breakdown command, its date
 * flags are optional, because --query-lifetime can replace the date range.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "cmd/auvana/material_report.hpp"

namespace qz::cmd::auvana {

namespace material_report_overview {

using cli::FlagKind;
using namespace report;  // the flags both reports share

// Plural flag name, matching the plural filter key main_material_ids that call fills; the
// breakdown report uses singular names for the same four filters.
constexpr cli::Flag kFilterMainMaterialIDs{.name = "filter-main-material-ids", .kind = FlagKind::StringSlice, .usage = "Filter main creative IDs"};
constexpr cli::Flag kFilterAdTextEntityIDs{.name = "filter-ad-text-entity-ids", .kind = FlagKind::StringSlice, .usage = "Filter ad text entity IDs"};
constexpr cli::Flag kFilterCtaEntityIDs{.name = "filter-call-to-action-entity-ids", .kind = FlagKind::StringSlice, .usage = "Filter CTA entity IDs"};
constexpr cli::Flag kFilterInteractiveAddOnEntityIDs{.name = "filter-interactive-add-on-entity-ids", .kind = FlagKind::StringSlice, .usage = "Filter interactive add-on entity IDs"};
// Read through cli::givenBool into QueryLifetime. The usage says the dates are ignored then, but
// this file still copies both dates into the request.
constexpr cli::Flag kQueryLifetime{.name = "query-lifetime", .kind = FlagKind::Bool, .usage = "Use lifetime metrics (ignores start/end date)"};
// Optional here. The long help requires the dates when not querying lifetime metrics, but that
// rule is not checked in this file.
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "Start date YYYY-MM-DD"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "End date YYYY-MM-DD"};

constexpr const cli::Flag* kFlags[] = {
    &kDimensions, &kMetrics, &kFilterCampaignIDs, &kFilterAdgroupIDs, &kFilterAuvanaAdIDs,
    &kFilterMainMaterialTypes, &kFilterMainMaterialIDs, &kFilterAdTextEntityIDs, &kFilterCtaEntityIDs,
    &kFilterInteractiveAddOnEntityIDs, &kQueryLifetime, &kStartDate, &kEndDate, &kSortField, &kSortType,
    &kPage, &kPageSize,
};

constexpr std::string_view kLong = R"(Run an overview report on the creatives within upgraded Auvana ads.
Does NOT support breakdown by time range.

Required:
  --dimensions   Dimension grouping, e.g. campaign_id, main_material_id

Optional:
  --metrics          Metrics (default spend, impressions)
  --filter-*         Filters; the platform enforces the combination rules
  --query-lifetime   Lifetime metrics; ignores the dates
  --start-date       YYYY-MM-DD; required when not lifetime; at most a 365-day span
  --end-date         YYYY-MM-DD; required when not lifetime
  --sort-field       Sort field (default spend)
  --sort-type        ASC / DESC (default DESC)
  --page             Page number (default 1)
  --page-size        Page size 1-100 (default 10)

Example:
  qzcli auvana material material-report overview --dimensions=auvana_ad_id,main_material_id \
    --metrics=spend --filter-auvana-ad-ids=A,B --start-date=2026-05-01 --end-date=2026-05-31)";

Result<core::Answer<api::auvana::MaterialReportOverviewResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Same shape as the breakdown filter, except the four entity-ID fields are plural.
  api::auvana::MaterialReportFiltering filter{
      .campaign_ids = ctx.list(kFilterCampaignIDs),
      .adgroup_ids = ctx.list(kFilterAdgroupIDs),
      .auvana_ad_ids = ctx.list(kFilterAuvanaAdIDs),
      .main_material_types = ctx.list(kFilterMainMaterialTypes),
      .main_material_ids = ctx.list(kFilterMainMaterialIDs),
      .ad_text_entity_ids = ctx.list(kFilterAdTextEntityIDs),
      .call_to_action_entity_ids = ctx.list(kFilterCtaEntityIDs),
      .interactive_add_on_entity_ids = ctx.list(kFilterInteractiveAddOnEntityIDs),
  };
  // filter is moved in, so it must not be touched after this initializer.
  api::auvana::MaterialReportOverviewRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Dimensions = ctx.list(kDimensions),
      .Metrics = ctx.list(kMetrics),
      .Filtering = std::move(filter),
      .QueryLifetime = cli::givenBool(ctx, kQueryLifetime),
      .StartDate = ctx.str(kStartDate),
      .EndDate = ctx.str(kEndDate),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::auvana::GetMaterialReportOverview(s.client, req);
}

Status human(const api::auvana::MaterialReportOverviewResponse& resp) {
  // Rows print from index 0 with the paging line added only when page_info is present, identical
  // to the breakdown output.
  report::printRows(resp.list, resp.page_info);
  return {};
}

}  // namespace material_report_overview

QZ_COMMAND(materialReportOverviewCmd, {
    .use = "overview",
    .short_help = "Run Auvana Creative Overview Report (GET /auvana/material_report/overview/)",
    .long_help = material_report_overview::kLong,
    .flags = material_report_overview::kFlags,
    .run = cli::Answered<material_report_overview::call, material_report_overview::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
