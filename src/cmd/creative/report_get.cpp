/*
 * Runs a creative report in either its basic or its Video Insights flavor through one request
 * type. The flags of both flavors share one list. call copies them all into a ReportGetRequest and
 * sets Lifetime only when --lifetime was given. It builds a ReportFilter only when anyFilter finds
 * at least one filter flag set. human prints each returned item's info and metrics as JSON nodes
 * with a running index, followed by paging.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::creative {

namespace report_get {

using cli::FlagKind;
// Short alias for the many repeatable flags below.
constexpr auto kList = FlagKind::StringSlice;

// An empty value selects the basic report. The value is passed through as given, and call does not
// check which flags fit the chosen flavor.
constexpr cli::Flag kReportType{.name = "report-type", .usage = "Set to VIDEO_INSIGHT for Video Insights flavor; leave empty for Creative basic report"};
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-ids", .kind = kList, .usage = "(Video Insights) Multiple advertiser IDs (max 50)"};
constexpr cli::Flag kMaterialType{.name = "material-type", .usage = "(Basic) VIDEO / IMAGE / INSTANT_PAGE"};
// This flag is sent only when given. The help's rule to omit the dates with --lifetime=true is not
// enforced here.
constexpr cli::Flag kLifetime{.name = "lifetime", .kind = FlagKind::Bool, .usage = "(Basic) Whether to query all-time data; if true, omit --start-date/--end-date"};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "Start date YYYY-MM-DD"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "End date YYYY-MM-DD"};
constexpr cli::Flag kInfoFields{.name = "info-fields", .kind = kList, .usage = "Material info fields to include (comma-separated)"};
constexpr cli::Flag kMetricsFields{.name = "metrics-fields", .kind = kList, .usage = "Metric fields to include (comma-separated)"};
constexpr cli::Flag kMaterialID{.name = "filter-material-id", .kind = kList, .usage = "Filtering: material IDs"};
constexpr cli::Flag kMaterialName{.name = "filter-material-name", .usage = "Filtering: material name (fuzzy)"};
constexpr cli::Flag kAdName{.name = "filter-ad-name", .usage = "Filtering: ad name (fuzzy)"};
constexpr cli::Flag kAdID{.name = "filter-ad-id", .kind = kList, .usage = "Filtering: ad IDs"};
constexpr cli::Flag kAdgroupName{.name = "filter-adgroup-name", .usage = "Filtering: adgroup name (fuzzy)"};
constexpr cli::Flag kAdgroupID{.name = "filter-adgroup-id", .kind = kList, .usage = "Filtering: adgroup IDs"};
constexpr cli::Flag kCampaignName{.name = "filter-campaign-name", .usage = "Filtering: campaign name (fuzzy)"};
constexpr cli::Flag kCampaignID{.name = "filter-campaign-id", .kind = kList, .usage = "Filtering: campaign IDs"};
constexpr cli::Flag kCountryCode{.name = "filter-country-code", .kind = kList, .usage = "Filtering: country/location codes"};
constexpr cli::Flag kPlacement{.name = "filter-placement", .kind = kList, .usage = "Filtering: placements"};
constexpr cli::Flag kPageID{.name = "filter-page-id", .kind = kList, .usage = "Filtering (basic): instant page IDs"};
constexpr cli::Flag kPageStatus{.name = "filter-page-status", .kind = kList, .usage = "Filtering (basic): instant page status (DRAFT/READY)"};
constexpr cli::Flag kPageBizType{.name = "filter-page-biz-type", .kind = kList, .usage = "Filtering (basic): instant page business type"};
constexpr cli::Flag kPageTemplateType{.name = "filter-page-template-type", .kind = kList, .usage = "Filtering (basic): instant page template type"};
constexpr cli::Flag kAppProfileCountry{.name = "filter-app-profile-country", .kind = kList, .usage = "Filtering (basic): app profile country codes"};
constexpr cli::Flag kAppProfileExternalAppID{.name = "filter-app-profile-external-app-id", .kind = kList, .usage = "Filtering (basic): app IDs the page directs to"};
constexpr cli::Flag kCustomizedPageExternalAction{.name = "filter-customized-page-external-action", .kind = kList, .usage = "Filtering (basic): customized page conversion events"};
constexpr cli::Flag kQuazelItemIDs{.name = "filter-quazel-item-ids", .kind = kList, .usage = "Filtering (Video Insights): Quazel Flarix Ads post IDs (max 20)"};
constexpr cli::Flag kCreativeFormats{.name = "filter-creative-formats", .kind = kList, .usage = "Filtering (Video Insights): creative formats (VIDEO_16_9 / VIDEO_1_1 / VIDEO_9_16 / OTHER)"};
constexpr cli::Flag kVideoMaterialSources{.name = "filter-video-material-sources", .kind = kList, .usage = "Filtering (Video Insights): video material sources"};
constexpr cli::Flag kIdentities{.name = "filter-identities", .kind = kList, .usage = "Filtering (Video Insights): FLARIX_ADS / NON_FLARIX_ADS"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "Field to sort by"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DESC (default DESC)"};
// This page-size range is wider than the 1-100 of the other list commands in the group.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (1-1000, default 10)"};

constexpr const cli::Flag* kFlags[] = {
    &kReportType, &kAdvertiserIDs, &kMaterialType, &kLifetime, &kStartDate, &kEndDate, &kInfoFields,
    &kMetricsFields, &kMaterialID, &kMaterialName, &kAdName, &kAdID, &kAdgroupName, &kAdgroupID,
    &kCampaignName, &kCampaignID, &kCountryCode, &kPlacement, &kPageID, &kPageStatus, &kPageBizType,
    &kPageTemplateType, &kAppProfileCountry, &kAppProfileExternalAppID, &kCustomizedPageExternalAction,
    &kQuazelItemIDs, &kCreativeFormats, &kVideoMaterialSources, &kIdentities, &kSortField, &kSortType,
    &kPageFrom1, &kPageSize,
};

// The flags folded into the `filtering` object.
constexpr cli::FlagKey kTextFilters[] = {&kMaterialName, &kAdName, &kAdgroupName, &kCampaignName};
// These two arrays must name every filter flag that call copies into ReportFilter. A flag missing
// from them is ignored whenever it is the only filter set, because anyFilter then returns false
// and no filtering object is built. kTextFilters holds the single-string filters and kListFilters
// the repeatable ones.
constexpr cli::FlagKey kListFilters[] = {
    &kMaterialID, &kAdID, &kAdgroupID, &kCampaignID, &kCountryCode, &kPlacement, &kPageID, &kPageStatus,
    &kPageBizType, &kPageTemplateType, &kAppProfileCountry, &kAppProfileExternalAppID,
    &kCustomizedPageExternalAction, &kQuazelItemIDs, &kCreativeFormats, &kVideoMaterialSources, &kIdentities,
};

// The flavor-specific requirements in this text are shown to the user; call itself does not check
// them.
constexpr std::string_view kLong = R"(Run a creative report. One endpoint backs two flavors, selected by --report-type:

Creative basic report (no --report-type, the default):
  --material-type   VIDEO / IMAGE / INSTANT_PAGE (required)
  --start-date / --end-date   YYYY-MM-DD (skip both when --lifetime=true)
  --lifetime        Query all-time data

Video Insights report (--report-type=VIDEO_INSIGHT):
  --start-date / --end-date   YYYY-MM-DD (max 365-day span)
  --advertiser-id (single, via global flag) OR --advertiser-ids (multi, max 50)

Common:
  --info-fields               Material info fields to include
  --metrics-fields            Metric fields to include
  --sort-field / --sort-type ASC / DESC (default DESC)
  --page / --page-size       Pagination

Filtering flags are translated to a single 'filtering' JSON object on the wire:
  Common:
    --filter-material-id, --filter-material-name, --filter-ad-name, --filter-ad-id,
    --filter-adgroup-name, --filter-adgroup-id, --filter-campaign-name, --filter-campaign-id,
    --filter-country-code, --filter-placement
  Basic only:
    --filter-page-id, --filter-page-status, --filter-page-biz-type, --filter-page-template-type,
    --filter-app-profile-country, --filter-app-profile-external-app-id,
    --filter-customized-page-external-action
  Video Insights only:
    --filter-quazel-item-ids, --filter-creative-formats, --filter-video-material-sources,
    --filter-identities

Examples:
  # Basic report: video creatives over the last 30 days
  qzcli creative report get --material-type=VIDEO --start-date=2025-01-01 --end-date=2025-01-30 \
    --metrics-fields=spend,impressions,clicks --page-size=20

  # Video Insights report for one advertiser
  qzcli creative report get --report-type=VIDEO_INSIGHT --advertiser-id=123 \
    --start-date=2025-01-01 --end-date=2025-01-30)";

// Returns true at the first filter flag that has a value, testing text filters by their string and
// list filters by their list. With no filter set it returns false, and call leaves Filtering
// unset.
bool anyFilter(const cli::Ctx& ctx) {
  for (cli::FlagKey f : kTextFilters)
    if (!ctx.str(f).empty()) return true;
  for (cli::FlagKey f : kListFilters)
    if (!ctx.list(f).empty()) return true;
  return false;
}

// Fields of both flavors are filled at once, and the ones that do not apply go as empty strings or
// lists. For example, AdvertiserIDs is sent empty in a basic report.
Result<core::Answer<api::creative::ReportGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::creative::ReportGetRequest req{
      .ReportType = ctx.str(kReportType),
      .AdvertiserID = s.settings.AdvertiserID,
      .AdvertiserIDs = ctx.list(kAdvertiserIDs),
      .StartDate = ctx.str(kStartDate),
      .EndDate = ctx.str(kEndDate),
      .MetricsFields = ctx.list(kMetricsFields),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPageFrom1),
      .PageSize = ctx.integer(kPageSize),
      .MaterialType = ctx.str(kMaterialType),
      .InfoFields = ctx.list(kInfoFields),
  };
  // Lifetime is set only when --lifetime appeared, so an explicit false is sent, while an absent
  // flag leaves the field as the request type initialises it.
  if (ctx.changed(kLifetime)) req.Lifetime = ctx.boolean(kLifetime);
  // Once any filter is set, every filter field is copied, including the empty ones. For
  // --filter-ad-name=promo alone, ad_name is "promo" and every other field is empty.
  if (anyFilter(ctx)) {
    req.Filtering = api::creative::ReportFilter{
        .material_id = ctx.list(kMaterialID),
        .material_name = ctx.str(kMaterialName),
        .ad_name = ctx.str(kAdName),
        .ad_id = ctx.list(kAdID),
        .adgroup_name = ctx.str(kAdgroupName),
        .adgroup_id = ctx.list(kAdgroupID),
        .campaign_name = ctx.str(kCampaignName),
        .campaign_id = ctx.list(kCampaignID),
        .country_code = ctx.list(kCountryCode),
        .placement = ctx.list(kPlacement),
        .page_id = ctx.list(kPageID),
        .page_status = ctx.list(kPageStatus),
        .page_biz_type = ctx.list(kPageBizType),
        .page_template_type = ctx.list(kPageTemplateType),
        .app_profile_country = ctx.list(kAppProfileCountry),
        .app_profile_external_app_id = ctx.list(kAppProfileExternalAppID),
        .customized_page_external_action = ctx.list(kCustomizedPageExternalAction),
        .quazel_item_ids = ctx.list(kQuazelItemIDs),
        .creative_formats = ctx.list(kCreativeFormats),
        .video_material_sources = ctx.list(kVideoMaterialSources),
        .identities = ctx.list(kIdentities),
    };
  }
  return api::creative::GetReport(s.client, req);
}

Status human(const api::creative::ReportGetResponse& resp) {
  // i is captured by reference so it advances across the callback's calls; the first item prints
  // as [0]. Because i is local to human, numbering starts again at 0 for each response.
  size_t i = 0;
  return output::PrintList(resp.list, output::kNoHint, output::Page(resp.page_info), [&](const auto& item) {
    // info and metrics are converted to JSON nodes and printed with %v, so they appear in the
    // shape returned rather than as fixed columns.
    gofmt::outf("[%d] info=%v\n    metrics=%v\n", i++, json::toNode(item.info), json::toNode(item.metrics));
  });
}

}  // namespace report_get

// Access is Client here rather than Advertiser as in the other creative commands. The Video
// Insights flavor also accepts several advertisers through --advertiser-ids.
QZ_COMMAND(reportGetCmd, {
    .use = "get",
    .short_help = "Run a creative report (basic or Video Insights)",
    .long_help = report_get::kLong,
    .flags = report_get::kFlags,
    .run = cli::Answered<report_get::call, report_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::creative
