/*
 * Fetches a creative-level report for a Legacy Auvana Campaign and prints it row by row with
 * paging information. call builds an NvoReportGetRequest from the session's advertiser and the
 * flags and sends it with GetNvoReport. human hands the rows to output::PrintList. cli::Answered
 * joins the two into the command's run function.
 */
#include "api/campaign/nvo.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/nvo/nvo.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace report_get {

using cli::FlagKind;

// A string slice, so whatever list the flag yields goes into CampaignIDs unchanged.
constexpr cli::Flag kCampaignID{.name = "campaign-id", .kind = FlagKind::StringSlice, .usage = "Campaign ID (size 1) (required)", .required = true};
constexpr cli::Flag kMaterialType{.name = "material-type", .usage = "NVO_VIDEO / NVO_AD_TEXT / NVO_FLARIX / NVO_CATALOG_VIDEO / NVO_CATALOG_CAROUSEL (required)", .required = true};
constexpr cli::Flag kIncludeRemoved{.name = "include-removed", .kind = FlagKind::Bool, .usage = "Include data of deleted materials (only valid for NVO_VIDEO / NVO_AD_TEXT / NVO_FLARIX)"};
// call passes whatever list the flag yields; no default metric names are added in call.
constexpr cli::Flag kMetric{.name = "metric", .kind = FlagKind::StringSlice, .usage = "Metric(s); repeat or comma-separate (defaults: spend,impressions)"};
constexpr cli::Flag kQueryLifetime{.name = "query-lifetime", .kind = FlagKind::Bool, .usage = "Query lifetime metrics (ignores --start-date/--end-date)"};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "YYYY-MM-DD"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "YYYY-MM-DD"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kCampaignID, &kMaterialType, &kIncludeRemoved, &kMetric, &kQueryLifetime,
                                       &kStartDate,  &kEndDate,      &kPage,           &kPageSize};

constexpr std::string_view kLong = R"(Run a creative-level report on a single Legacy Auvana Campaign.

Required:
  --campaign-id     Exactly one campaign ID
  --material-type   NVO_VIDEO / NVO_AD_TEXT / NVO_FLARIX / NVO_CATALOG_VIDEO / NVO_CATALOG_CAROUSEL

Optional:
  --metric            Metrics (default: spend, impressions)
  --query-lifetime    Lifetime metrics; ignores the dates
  --start-date        YYYY-MM-DD; needed when --query-lifetime is false or unset
  --end-date          YYYY-MM-DD; the window must be shorter than 365 days
  --include-removed   Include deleted videos, ad texts and platform posts
  --page              Page number (default 1)
  --page-size         Page size, at most 100 (default 10)

Data may lag by about 30 minutes.

Example:
  qzcli campaign nvo report get --campaign-id=123 --material-type=NVO_VIDEO --start-date=2026-01-01 --end-date=2026-01-31

Note: Quazel will retire Novaro Web Campaigns in its next API version.
)" QZ_NVO_DEPRECATION;

Result<core::Answer<api::campaign::NvoReportGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Strings, lists and integers are copied in whether or not their flags were set; only the two
  // booleans below are conditional.
  api::campaign::NvoReportGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .CampaignIDs = ctx.list(kCampaignID),
      .MaterialType = ctx.str(kMaterialType),
      .Metrics = ctx.list(kMetric),
      .StartDate = ctx.str(kStartDate),
      .EndDate = ctx.str(kEndDate),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // ctx.changed gates the booleans. An omitted flag leaves the request field at its default, and
  // only an explicit --include-removed or --include-removed=false sets it.
  if (ctx.changed(kIncludeRemoved)) req.IncludeRemoved = ctx.boolean(kIncludeRemoved);
  if (ctx.changed(kQueryLifetime)) req.QueryLifetime = ctx.boolean(kQueryLifetime);

  return api::campaign::GetNvoReport(s.client, req);
}

Status human(const api::campaign::NvoReportGetResponse& r) {
  // PrintList receives the rows, the empty-list message and the page info. The callback prints one
  // line per row, turning the metrics into a JSON node first so %v can format them as a single
  // value.
  return output::PrintList(r.list, "no rows returned", output::Page(r.page_info), [&](const auto& row) {
    const json::Node metrics = json::toNode(row.metrics);
    gofmt::outf("material=%s  campaign=%s  catalog=%s  metrics=%v\n", row.dimensions.material_id,
                row.dimensions.campaign_id, row.dimensions.catalog_id, metrics);
  });
}

}  // namespace report_get

QZ_COMMAND(nvoReportGetCmd, {
    .use = "get",
    .short_help = "Run a Legacy Auvana Campaign creative-level report (GET /campaign/nvo/report/get/)",
    .long_help = report_get::kLong,
    .flags = report_get::kFlags,
    .run = cli::Answered<report_get::call, report_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
