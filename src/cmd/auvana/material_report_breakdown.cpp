/*
 * Defines `auvana material material-report breakdown`, the creative report broken down by time
 * range. call builds a MaterialReportBreakdownFiltering from two sources: the shared filter flags
 * of report::, and this endpoint's own four entity-ID filters. It wraps that filter with the
 * dimensions, metrics, required dates, sorting and paging into a MaterialReportBreakdownRequest
 * and sends it through GetMaterialReportBreakdown. cli::Answered then passes the response to
 * human, which reuses report::printRows. The four entity-ID flags and their filter fields are
 * singular here, unlike the overview report's plural ones, so the two filtering types and flag
 * sets are not interchangeable.
 */
#include "api/auvana/auvana.hpp"
#include "cli/runtime.hpp"
#include "cmd/auvana/common.hpp"
#include "cmd/auvana/material_report.hpp"

namespace qz::cmd::auvana {

namespace material_report_breakdown {

using cli::FlagKind;
using namespace report;  // the flags both reports share

// The singular flag name matches the singular filter key main_material_id that call fills. The
// three flags below follow the same pattern.
constexpr cli::Flag kFilterMainMaterialIDs{.name = "filter-main-material-id", .kind = FlagKind::StringSlice, .usage = "Filter main creative IDs (singular per doc)"};
constexpr cli::Flag kFilterAdTextEntityIDs{.name = "filter-ad-text-entity-id", .kind = FlagKind::StringSlice, .usage = "Filter ad text entity IDs (singular per doc)"};
constexpr cli::Flag kFilterCtaEntityIDs{.name = "filter-call-to-action-entity-id", .kind = FlagKind::StringSlice, .usage = "Filter CTA entity IDs (singular per doc)"};
constexpr cli::Flag kFilterInteractiveAddOnEntityIDs{.name = "filter-interactive-add-on-entity-id", .kind = FlagKind::StringSlice, .usage = "Filter interactive add-on entity IDs (singular per doc)"};
// Both dates are marked .required here, while the overview report leaves them optional. The
// 365-day limit, or 7 days with stat_time_hour, is stated in the long help but not checked in this
// file.
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "Start date YYYY-MM-DD (required)", .required = true};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "End date YYYY-MM-DD (required)", .required = true};

// Shared report flags from material_report.hpp, the local singular filters and dates, and the
// common page flag from common.hpp.
constexpr const cli::Flag* kFlags[] = {
    &kDimensions, &kMetrics, &kFilterCampaignIDs, &kFilterAdgroupIDs, &kFilterAuvanaAdIDs,
    &kFilterMainMaterialTypes, &kFilterMainMaterialIDs, &kFilterAdTextEntityIDs, &kFilterCtaEntityIDs,
    &kFilterInteractiveAddOnEntityIDs, &kStartDate, &kEndDate, &kSortField, &kSortType, &kPage, &kPageSize,
};

constexpr std::string_view kLong = R"(Run a breakdown report on the creatives within upgraded Auvana ads, with time-range
breakdown (stat_time_hour / stat_time_day / stat_time_week / stat_time_month).

Required:
  --dimensions   Dimension grouping, e.g. main_material_id,stat_time_day
  --start-date   YYYY-MM-DD
  --end-date     YYYY-MM-DD; at most a 365-day span, or 7 days with stat_time_hour

Note: this endpoint uses singular filter keys:
  --filter-main-material-id (NOT main-material-ids)
  --filter-ad-text-entity-id
  --filter-call-to-action-entity-id
  --filter-interactive-add-on-entity-id

Example:
  qzcli auvana material material-report breakdown --dimensions=main_material_id,ad_text_entity_id \
    --metrics=spend,clicks --filter-adgroup-ids=A --start-date=2026-05-01 --end-date=2026-05-31)";

Result<core::Answer<api::auvana::MaterialReportBreakdownResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Unset list flags yield empty lists; each ID flag fills the field with the same singular name.
  api::auvana::MaterialReportBreakdownFiltering filter{
      .campaign_ids = ctx.list(kFilterCampaignIDs),
      .adgroup_ids = ctx.list(kFilterAdgroupIDs),
      .auvana_ad_ids = ctx.list(kFilterAuvanaAdIDs),
      .main_material_types = ctx.list(kFilterMainMaterialTypes),
      .main_material_id = ctx.list(kFilterMainMaterialIDs),
      .ad_text_entity_id = ctx.list(kFilterAdTextEntityIDs),
      .call_to_action_entity_id = ctx.list(kFilterCtaEntityIDs),
      .interactive_add_on_entity_id = ctx.list(kFilterInteractiveAddOnEntityIDs),
  };
  // Field names here are capitalized, unlike the snake_case filter fields. filter is moved in, so
  // it must not be used after this initializer.
  api::auvana::MaterialReportBreakdownRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Dimensions = ctx.list(kDimensions),
      .Metrics = ctx.list(kMetrics),
      .Filtering = std::move(filter),
      .StartDate = ctx.str(kStartDate),
      .EndDate = ctx.str(kEndDate),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // The returned Answer goes straight back to cli::Answered; no output is written in call.
  return api::auvana::GetMaterialReportBreakdown(s.client, req);
}

Status human(const api::auvana::MaterialReportBreakdownResponse& resp) {
  // printRows numbers rows from 0 and adds a paging line only when page_info is present.
  report::printRows(resp.list, resp.page_info);
  return {};
}

}  // namespace material_report_breakdown

QZ_COMMAND(materialReportBreakdownCmd, {
    .use = "breakdown",
    .short_help = "Run Auvana Creative Breakdown Report (GET /auvana/material_report/breakdown/)",
    .long_help = material_report_breakdown::kLong,
    .flags = material_report_breakdown::kFlags,
    .run = cli::Answered<material_report_breakdown::call, material_report_breakdown::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
