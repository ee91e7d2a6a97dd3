/*
 * Runs a synchronous Ordala Campaign report and prints its rows. call copies the required shop,
 * date, metric and dimension flags, plus the sort and paging flags, into a ReportRequest. It
 * gathers the optional filter flags into a ReportFilter and attaches that filter only when it
 * serializes with at least one member. GetReport sends the request, and human prints each row's
 * dimensions and metrics as JSON nodes followed by a paging footer. call checks none of the
 * per-dimension date-window limits.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace report_get {

using cli::FlagKind;

// Read with ctx.list into StoreIDs; the one-value cap in the usage text is not checked in call.
constexpr cli::Flag kStoreIDs{.name = "store-ids", .kind = FlagKind::StringSlice,
                              .usage = "Quazel Shop IDs (max 1, required)", .required = true};
// Dates are passed through as strings; call neither parses nor compares them.
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "YYYY-MM-DD (required)", .required = true};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "YYYY-MM-DD (required)", .required = true};
constexpr cli::Flag kMetrics{.name = "metrics", .kind = FlagKind::StringSlice,
                             .usage = "Metrics to query (comma-separated, required)", .required = true};
constexpr cli::Flag kDimensions{.name = "dimensions", .kind = FlagKind::StringSlice,
                                .usage = "Dimension groupings (required)", .required = true};
constexpr cli::Flag kEnableTotalMetrics{.name = "enable-total-metrics", .kind = FlagKind::Bool,
                                        .usage = "Include total_metrics in response"};
constexpr cli::Flag kPromotionTypes{.name = "ordala-promotion-types", .kind = FlagKind::StringSlice,
                                    .usage = "PRODUCT / LIVE"};
constexpr cli::Flag kCampaignIDs{.name = "campaign-ids", .kind = FlagKind::StringSlice,
                                 .usage = "Filter by Ordala Campaign IDs (max 100)"};
constexpr cli::Flag kCampaignName{.name = "campaign-name", .usage = "Filter by campaign name (fuzzy)"};
constexpr cli::Flag kCampaignStatuses{
    .name = "campaign-statuses", .kind = FlagKind::StringSlice,
    .usage = "STATUS_DELIVERY_OK / STATUS_DISABLE / STATUS_DELETE / STATUS_NOT_DELIVERY / STATUS_ALL"};
constexpr cli::Flag kItemGroupIDs{.name = "item-group-ids", .kind = FlagKind::StringSlice,
                                  .usage = "Filter by SPU IDs (max 100)"};
constexpr cli::Flag kCreativeTypes{.name = "creative-types", .kind = FlagKind::StringSlice,
                                   .usage = "ADS_AND_ORGANIC / ORGANIC / REMOVED (deprecated; max 1)"};
constexpr cli::Flag kCreativeDeliveryStatuses{.name = "creative-delivery-statuses", .kind = FlagKind::StringSlice,
                                              .usage = "IN_QUEUE / LEARNING / DELIVERING / etc."};
constexpr cli::Flag kSearchWord{.name = "search-word", .usage = "Search by title/post id/account name (fuzzy)"};
constexpr cli::Flag kRoomIDs{.name = "room-ids", .kind = FlagKind::StringSlice, .usage = "Livestream room IDs (max 100)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "Sort field"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DESC"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// The 1-1000 range is not checked in call; the value from ctx.integer goes to PageSize unchanged.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};
// Holds all nineteen flags call reads: ten for the request itself and nine for the filter.
constexpr const cli::Flag* kFlags[] = {
    &kStoreIDs,      &kStartDate,      &kEndDate,       &kMetrics,   &kDimensions,    &kEnableTotalMetrics,
    &kPromotionTypes, &kCampaignIDs,   &kCampaignName,  &kCampaignStatuses, &kItemGroupIDs, &kCreativeTypes,
    &kCreativeDeliveryStatuses, &kSearchWord, &kRoomIDs, &kSortField, &kSortType, &kPage, &kPageSize,
};

constexpr std::string_view kLong = R"(Run a synchronous Ordala Campaign report.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --store-ids       Quazel Shop IDs (max size 1)
  --start-date      YYYY-MM-DD
  --end-date        YYYY-MM-DD
  --metrics         Metrics to query (comma-separated)
  --dimensions      e.g. campaign_id, stat_time_day, stat_time_hour, item_group_id, item_id, room_id, duration

Time-window rules (enforced by Quazel, not the client):
  no stat_time_* dimension   up to 365 days
  stat_time_day              up to 30 days
  stat_time_hour             up to 1 day

Filtering (all optional):
  --ordala-promotion-types       PRODUCT / LIVE
  --campaign-ids                 Ordala Campaign IDs (max 100)
  --campaign-name                Campaign name (fuzzy match)
  --campaign-statuses            STATUS_DELIVERY_OK / STATUS_DISABLE / STATUS_DELETE / STATUS_NOT_DELIVERY / STATUS_ALL
  --item-group-ids               SPU IDs (max 100)
  --creative-types               ADS_AND_ORGANIC / ORGANIC / REMOVED (deprecated; max 1)
  --creative-delivery-statuses   IN_QUEUE / LEARNING / DELIVERING / NOT_DELIVERYING / AUTHORIZATION_NEEDED /
                                 EXCLUDED / UNAVAILABLE / REJECTED / NOT_ACTIVE
  --search-word                  Title, post id or account name (fuzzy match)
  --room-ids                     Livestream room IDs (max 100)

Other:
  --enable-total-metrics   Include total_metrics in response
  --sort-field / --sort-type
  --page / --page-size     page-size up to 1000

Example:
  qzcli ordala report-get --store-ids=STORE_ID --start-date=2026-01-01 --end-date=2026-01-07 \
    --metrics=cost,gross_revenue,roi --dimensions=campaign_id,stat_time_day)";

Result<core::Answer<api::ordala::ReportGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Top-level request fields only; Filtering is not set here and stays as initialized unless the
  // member check below attaches the filter.
  api::ordala::ReportRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .StoreIDs = ctx.list(kStoreIDs),
      .StartDate = ctx.str(kStartDate),
      .EndDate = ctx.str(kEndDate),
      .Metrics = ctx.list(kMetrics),
      .Dimensions = ctx.list(kDimensions),
      .EnableTotalMetrics = cli::givenBool(ctx, kEnableTotalMetrics),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Example: with only --campaign-name=spring given, toNode(filter) has one member, so the filter
  // is moved into Filtering. With no filter flags it has zero members and Filtering stays unset.
  // filter is moved away in that step and is not used after it.
  api::ordala::ReportFilter filter{
      .ordala_promotion_types = ctx.list(kPromotionTypes),
      .campaign_ids = ctx.list(kCampaignIDs),
      .campaign_name = ctx.str(kCampaignName),
      .campaign_statuses = ctx.list(kCampaignStatuses),
      .item_group_ids = ctx.list(kItemGroupIDs),
      .creative_types = ctx.list(kCreativeTypes),
      .creative_delivery_statuses = ctx.list(kCreativeDeliveryStatuses),
      .search_word = ctx.str(kSearchWord),
      .room_ids = ctx.list(kRoomIDs),
  };
  // Every member of the filter is left out when empty: attach it only when one is set.
  if (json::toNode(filter).members.size() > 0) req.Filtering = std::move(filter);
  return api::ordala::GetReport(s.client, req);
}

Status human(const api::ordala::ReportGetResponse& resp) {
  // Page(..., Paging::Total) builds the footer from page_info, as the custom-anchor-video-list get
  // command does.
  return output::PrintList(resp.list, "no report rows for the requested window",
                           output::Page(resp.page_info, output::Paging::Total),
                           [](const api::ordala::ReportListItem& row) {
                             // Rows have no fixed columns, because dimensions and metrics hold
                             // whatever the request asked for, so both are printed whole as JSON
                             // nodes.
                             gofmt::outf("dims=%v  metrics=%v\n", json::toNode(row.dimensions),
                                         json::toNode(row.metrics));
                           });
}

}  // namespace report_get

// Registered at the top level of the ordala group as report-get.
QZ_COMMAND(reportGetCmd, {
    .use = "report-get",
    .short_help = "Run a Ordala Campaign report (GET /ordala/report/get/)",
    .long_help = report_get::kLong,
    .flags = report_get::kFlags,
    .run = cli::Answered<report_get::call, report_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
