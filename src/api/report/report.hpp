// Reports: asynchronous report tasks (/report/task/...), the ad benchmark and the per-second
// video performance reports.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"
#include "core/download.hpp"

namespace qz::api::report {

// ---- report tasks -------------------------------------------------------------------------

// One id filter of a report task; filter_value holds the JSON text of the id list.
struct FilterClause {
  std::string field_name;
  std::string filter_type;
  std::string filter_value;
};
QZ_JSON(FilterClause, field_name, filter_type, filter_value)

struct CreateTaskRequest {
  std::string advertiser_id;
  std::vector<std::string> advertiser_ids;
  std::string service_type;
  std::string report_type;
  std::string data_level;
  std::vector<std::string> dimensions;
  std::vector<std::string> metrics;
  std::string start_date;
  std::string end_date;
  std::optional<bool> query_lifetime;
  std::string order_field;
  std::string order_type;
  std::optional<bool> enable_report_title_translation;
  std::string output_format;
  std::string file_name;
  std::vector<FilterClause> filtering;
};
QZ_JSON_OMITEMPTY(CreateTaskRequest, advertiser_id, advertiser_ids, service_type, report_type, data_level, dimensions,
                  metrics, start_date, end_date, query_lifetime, order_field, order_type,
                  enable_report_title_translation, output_format, file_name, filtering)

struct CreateTaskResponse {
  std::string task_id;
};
QZ_JSON(CreateTaskResponse, task_id)

// Also the request of DownloadTask.
struct CheckTaskRequest {
  std::string AdvertiserID;
  std::string TaskID;
};
using DownloadTaskRequest = CheckTaskRequest;

struct CheckTaskResponse {
  std::string status;
  std::string message;
};
QZ_JSON_FIELDS(CheckTaskResponse, QZ_JSON_KEY("status", status), QZ_JSON_KEY("message", message, json::kOmitEmpty))

struct CancelTaskRequest {
  std::string advertiser_id;
  std::string task_id;
};
QZ_JSON(CancelTaskRequest, advertiser_id, task_id)

struct CancelTaskResponse {
  std::string status;
};
QZ_JSON(CancelTaskResponse, status)

// The `data` of a JSON answer of the download endpoint.
struct DownloadJSONData {
  std::string download_url;
  std::string file_name;
  std::string output_format;
};
QZ_JSON(DownloadJSONData, download_url, file_name, output_format)

struct DownloadResult {
  bool IsCSV = false;
  std::string ContentType;
  download::Downloaded CSV;  // the file: its bytes, or written to --out as it arrived
  std::optional<DownloadJSONData> JSON;
  std::string Raw;  // the whole body of a JSON answer
};

// "advertiser_id or advertiser_ids is required", "advertiser_ids max is 5, got %d", ...
Status ValidateCreateTask(const CreateTaskRequest& req);
Status ValidateCancelTask(const CancelTaskRequest& req);
// field_name, "IN" and the JSON text of the ids.
Result<FilterClause> BuildIDFilter(std::string_view fieldName, const std::vector<std::string>& ids);
Result<core::Query> BuildCheckTaskQuery(const CheckTaskRequest& req);
Result<core::Query> BuildDownloadTaskQuery(const DownloadTaskRequest& req);

Result<core::Answer<CreateTaskResponse>> CreateTask(const core::Client& c, const CreateTaskRequest& req);
Result<core::Answer<CheckTaskResponse>> CheckTask(const core::Client& c, const CheckTaskRequest& req);
Result<core::Answer<CancelTaskResponse>> CancelTask(const core::Client& c, const CancelTaskRequest& req);

// The download endpoint's answer: report bytes, or a JSON answer with a signed address.
// A CSV answer streams into `out` when that names a file (download::Get; a failed write is
// the writer's own error).
Result<DownloadResult> DownloadTask(const core::Client& c, const DownloadTaskRequest& req, const std::string& out = "");

// ---- ad benchmark -------------------------------------------------------------------------

struct AdBenchmarkFilter {
  std::vector<std::string> ad_ids;
  std::vector<std::string> adgroup_ids;
  std::vector<std::string> campaign_ids;
};
QZ_JSON_OMITEMPTY(AdBenchmarkFilter, ad_ids, adgroup_ids, campaign_ids)

struct AdBenchmarkRequest {
  std::string AdvertiserID;
  std::string CompareTimeWindow;
  std::vector<std::string> Dimensions;
  std::vector<std::string> MetricsFields;
  std::optional<AdBenchmarkFilter> Filtering;
  std::string SortField;
  std::string SortType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct AdBenchmarkInfo {
  std::string ad_id, location, placement, ad_category, external_action;
};
QZ_JSON(AdBenchmarkInfo, ad_id, location, placement, ad_category, external_action)

struct AdBenchmarkRow {
  std::optional<AdBenchmarkInfo> info;
  std::map<std::string, double> metrics;
};
QZ_JSON(AdBenchmarkRow, info, metrics)

struct AdBenchmarkResponse {
  std::string compare_date;
  std::vector<AdBenchmarkRow> list;
  std::optional<core::PageInfo> page_info;
};
QZ_JSON(AdBenchmarkResponse, compare_date, list, page_info)

Result<core::Query> BuildAdBenchmarkQuery(const AdBenchmarkRequest& req);
Result<core::Answer<AdBenchmarkResponse>> GetAdBenchmark(const core::Client& c, const AdBenchmarkRequest& req);

// ---- video performance --------------------------------------------------------------------

struct VideoPerformanceFilter {
  std::vector<std::string> ad_ids;
  std::vector<std::string> adgroup_ids;
  std::vector<std::string> campaign_ids;
  std::vector<std::string> material_ids;
  std::vector<std::string> video_ids;
  std::string start_time;
  std::string end_time;
  std::optional<bool> lifetime;
};
QZ_JSON_OMITEMPTY(VideoPerformanceFilter, ad_ids, adgroup_ids, campaign_ids, material_ids, video_ids, start_time,
                  end_time, lifetime)

struct VideoPerformanceRequest {
  std::string AdvertiserID;
  std::string ReportType;
  std::vector<std::string> MetricsFields;
  std::optional<VideoPerformanceFilter> Filtering;
  std::string SortField;
  std::string SortType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct VideoPerformanceInfo {
  std::string ad_id;
  std::string video_id;
  json::Int duration;
};
QZ_JSON(VideoPerformanceInfo, ad_id, video_id, duration)

struct VideoPerformanceRow {
  std::optional<VideoPerformanceInfo> info;
  std::map<std::string, std::vector<double>> metrics;
};
QZ_JSON(VideoPerformanceRow, info, metrics)

struct VideoPerformanceResponse {
  std::vector<VideoPerformanceRow> list;
  std::optional<core::PageInfo> page_info;
};
QZ_JSON(VideoPerformanceResponse, list, page_info)

Result<core::Query> BuildVideoPerformanceQuery(const VideoPerformanceRequest& req);
Result<core::Answer<VideoPerformanceResponse>> GetVideoPerformance(const core::Client& c,
                                                                   const VideoPerformanceRequest& req);

}  // namespace qz::api::report
