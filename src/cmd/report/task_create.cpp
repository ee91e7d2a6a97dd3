/*
 * Implements report task create. build gathers the session's advertiser ID and every flag into a
 * CreateTaskRequest, turns each non-empty filter flag into a filtering clause through
 * BuildIDFilter, and checks the finished request with ValidateCreateTask. cli::Requested then
 * sends it with CreateTask or prints it for --dry-run. human prints the new task ID, which 'report
 * task check' and 'report task download' take as --task-id.
 */
#include "api/report/report.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::report {

namespace task_create {

using cli::FlagKind;

// This list is copied next to the session's single advertiser ID in the request; it does not
// replace it.
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-ids", .kind = FlagKind::StringSlice, .usage = "Several advertiser IDs in one report (max 5; BASIC and AUDIENCE only)"};
constexpr cli::Flag kServiceType{.name = "service-type", .usage = "AUCTION (default) / RESERVATION (deprecated)"};
constexpr cli::Flag kReportType{.name = "report-type", .usage = "BASIC / AUDIENCE / PLAYABLE_MATERIAL / CATALOG", .required = true};
constexpr cli::Flag kDataLevel{.name = "data-level", .usage = "AUCTION_AD / AUCTION_ADGROUP / AUCTION_CAMPAIGN / AUCTION_ADVERTISER"};
constexpr cli::Flag kDimensions{.name = "dimensions", .kind = FlagKind::StringSlice, .usage = "Grouping dimensions, e.g. ad_id,stat_time_day", .required = true};
constexpr cli::Flag kMetrics{.name = "metrics", .kind = FlagKind::StringSlice, .usage = "Metrics (default spend,impressions)"};
constexpr cli::Flag kStartDate{.name = "start-date", .usage = "YYYY-MM-DD (advertiser time zone)"};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "YYYY-MM-DD (advertiser time zone)"};
// Bool flags are read through cli::givenBool. The usage texts describe them as sent only when
// given, so an absent flag stays out of the request.
constexpr cli::Flag kQueryLifetime{.name = "query-lifetime", .kind = FlagKind::Bool, .usage = "Query lifetime metrics (sent only when given)"};
constexpr cli::Flag kOrderField{.name = "order-field", .usage = "Metric to order by"};
constexpr cli::Flag kOrderType{.name = "order-type", .usage = "ASC / DESC (default DESC)"};
constexpr cli::Flag kTitleTranslation{.name = "enable-title-translation", .kind = FlagKind::Bool, .usage = "Translate report titles (enable_report_title_translation; sent only when given)"};
constexpr cli::Flag kOutputFormat{.name = "output-format", .usage = "CSV_STRING (default) / CSV_DOWNLOAD / XLSX_DOWNLOAD"};
constexpr cli::Flag kFileName{.name = "file-name", .usage = "File name for CSV_DOWNLOAD / XLSX_DOWNLOAD (max 255 chars, no special characters)"};
// The four filter flags are not copied straight into the request; build converts them into
// filtering clauses below.
constexpr cli::Flag kFilterCampaignIDs{.name = "filter-campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter by campaign IDs (max 20000 IDs over all filters)"};
constexpr cli::Flag kFilterAdgroupIDs{.name = "filter-adgroup-ids", .kind = FlagKind::StringSlice, .usage = "Filter by ad group IDs"};
constexpr cli::Flag kFilterAdIDs{.name = "filter-ad-ids", .kind = FlagKind::StringSlice, .usage = "Filter by ad IDs"};
constexpr cli::Flag kFilterCountryCodes{.name = "filter-country-codes", .kind = FlagKind::StringSlice, .usage = "Filter by country codes (only with country_code among the dimensions)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};

constexpr const cli::Flag* kFlags[] = {
    &kAdvertiserIDs, &kServiceType, &kReportType, &kDataLevel, &kDimensions, &kMetrics, &kStartDate,
    &kEndDate, &kQueryLifetime, &kOrderField, &kOrderType, &kTitleTranslation, &kOutputFormat, &kFileName,
    &kFilterCampaignIDs, &kFilterAdgroupIDs, &kFilterAdIDs, &kFilterCountryCodes, &kDryRun,
};

constexpr std::string_view kLong = R"(Create an asynchronous report task. The task runs on the platform; check it
with 'report task check' and fetch the result with 'report task download'.

Required:
  --report-type     BASIC / AUDIENCE / PLAYABLE_MATERIAL / CATALOG
  --dimensions      Grouping dimensions, e.g. ad_id,stat_time_day
  --advertiser-id   Global flag (or --advertiser-ids for several accounts)
  --data-level      Required for BASIC / AUDIENCE / CATALOG:
                    AUCTION_AD / AUCTION_ADGROUP / AUCTION_CAMPAIGN / AUCTION_ADVERTISER
  --start-date, --end-date   YYYY-MM-DD, unless --query-lifetime=true

Optional:
  --advertiser-ids              Up to 5 advertisers in one report (BASIC and AUDIENCE only)
  --service-type                AUCTION (default) / RESERVATION (deprecated)
  --metrics                     Metrics, default spend and impressions
  --order-field, --order-type   Ordering (ASC / DESC, default DESC)
  --enable-title-translation    Translate the report titles
  --output-format               CSV_STRING (default: CSV bytes from 'download'),
                                CSV_DOWNLOAD / XLSX_DOWNLOAD (a signed download_url)
  --file-name                   File name for the two download formats (max 255 chars)
  --filter-campaign-ids, --filter-adgroup-ids, --filter-ad-ids
                                ID filters (max 20000 IDs over all filters)
  --filter-country-codes        Country filter; needs country_code among the dimensions

Use --dry-run to print the request body and exit without calling the API.

Example:
  qzcli report task create --report-type=BASIC --data-level=AUCTION_AD \
    --dimensions=ad_id,stat_time_day --metrics=spend,impressions \
    --start-date=2025-01-01 --end-date=2025-01-07)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

Result<api::report::CreateTaskRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  // Plain string and list flags are copied as read, so a flag that was not given stays empty; no
  // defaults are filled in here.
  api::report::CreateTaskRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .advertiser_ids = ctx.list(kAdvertiserIDs),
      .service_type = ctx.str(kServiceType),
      .report_type = ctx.str(kReportType),
      .data_level = ctx.str(kDataLevel),
      .dimensions = ctx.list(kDimensions),
      .metrics = ctx.list(kMetrics),
      .start_date = ctx.str(kStartDate),
      .end_date = ctx.str(kEndDate),
      .query_lifetime = cli::givenBool(ctx, kQueryLifetime),
      .order_field = ctx.str(kOrderField),
      .order_type = ctx.str(kOrderType),
      .enable_report_title_translation = cli::givenBool(ctx, kTitleTranslation),
      .output_format = ctx.str(kOutputFormat),
      .file_name = ctx.str(kFileName),
  };
  // Filter pairs an API field name with the flag that feeds it, so the loop below can treat all
  // four filters alike.
  struct Filter {
    std::string_view field;
    cli::FlagKey flag;
  };
  // The order of this table fixes the order of the clauses. The country filter uses the singular
  // field country_code, unlike the three plural ID fields.
  const Filter filters[] = {
      {"campaign_ids", kFilterCampaignIDs},
      {"adgroup_ids", kFilterAdgroupIDs},
      {"ad_ids", kFilterAdIDs},
      {"country_code", kFilterCountryCodes},
  };
  // With --filter-ad-ids=1,2 and --filter-campaign-ids=9, the loop builds a campaign_ids clause
  // over {9} and then an ad_ids clause over {1,2}, in that order.
  for (const auto& [field, flag] : filters) {
    // Empty lists are skipped, so with no filter flags req.filtering stays empty.
    if (ctx.list(flag).empty()) continue;
    QZ_TRY_ASSIGN(auto clause, api::report::BuildIDFilter(field, ctx.list(flag)));
    req.filtering.push_back(std::move(clause));
  }
  // Validation runs after the filters are added, so it sees the complete request, filtering
  // included.
  QZ_TRY(api::report::ValidateCreateTask(req));
  return req;
}

// Only the task ID of the answer is printed, e.g. 'task_id=7123456789'.
Status human(const api::report::CreateTaskRequest&, const api::report::CreateTaskResponse& resp) {
  gofmt::outf("task_id=%s\n", resp.task_id);
  return {};
}

}  // namespace task_create

// Unlike cancel, this command is registered with Client access; the advertiser ID still comes from
// the session settings in build.
QZ_COMMAND(taskCreateCmd, {
    .use = "create",
    .short_help = "Create an async report task (POST /report/task/create/)",
    .long_help = task_create::kLong,
    .flags = task_create::kFlags,
    .run = cli::Requested<task_create::build, api::report::CreateTask, task_create::human, task_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::report
