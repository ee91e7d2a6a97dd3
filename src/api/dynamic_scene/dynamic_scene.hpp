// Dynamic scenes: material slots -> material package -> async generation task -> videos and
// their report (the /dynamic_scene/ endpoints, beta allow-list only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::dynamic_scene {

// ---- requests ----------------------------------------------------------------------------

struct Slot {
  // Written even when zero, since order has no kOmitEmpty.
  int64_t order = 0;
  std::string tag;
  std::optional<std::vector<std::string>> video_ids;  // nullopt is written as null
  // Both optionals carry kOmitEmpty, so unset ones leave their keys out.
  std::optional<bool> mute;
  std::optional<int64_t> bgm_volume;
};
// order, tag and video_ids have no omit flag. Only mute and bgm_volume can be dropped.
QZ_JSON_FIELDS(Slot, QZ_JSON_KEY("order", order), QZ_JSON_KEY("tag", tag), QZ_JSON_KEY("video_ids", video_ids),
               QZ_JSON_KEY("mute", mute, json::kOmitEmpty), QZ_JSON_KEY("bgm_volume", bgm_volume, json::kOmitEmpty))

struct MaterialSubmitRequest {
  std::string advertiser_id;
  std::optional<std::vector<Slot>> slots;  // nullopt is written as null
  // Optional; left out of the body when unset.
  std::optional<bool> auto_soundtrack;
  // Left out of the body when empty.
  std::vector<std::string> music_ids;
};
QZ_JSON_FIELDS(MaterialSubmitRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("slots", slots),
               QZ_JSON_KEY("auto_soundtrack", auto_soundtrack, json::kOmitEmpty),
               QZ_JSON_KEY("music_ids", music_ids, json::kOmitEmpty))

struct TaskCreateRequest {
  std::string advertiser_id;
  std::string material_package_id;
};
// Both ids are written under their own names.
QZ_JSON(TaskCreateRequest, advertiser_id, material_package_id)

struct ReportFilter {
  std::string field_name;
  std::string filter_type;
  std::string filter_value;  // itself JSON text, e.g. "[\"1\",\"2\"]"
};
// Every filter field is left out when empty, so a filter may omit any of them.
QZ_JSON_OMITEMPTY(ReportFilter, field_name, filter_type, filter_value)

struct ReportGetRequest {
  // Query-side request with no JSON mapping. BuildReportGetQuery turns it into query keys.
  std::string AdvertiserID;
  std::string DataLevel;
  std::vector<std::string> InputIDs;
  std::vector<std::string> Dimensions;
  std::vector<std::string> Metrics;
  std::string StartTime, EndTime, OrderField, OrderType;
  std::vector<ReportFilter> Filters;
  // Both page and page size default to zero.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// ---- responses ---------------------------------------------------------------------------

using DSPageInfo = core::NamedPageInfo<"DSPageInfo">;

struct GeneratedSlot {
  int64_t order = 0;
  std::string tag;
  // A generated slot may carry a video_ids list, a single video_id, or both. Every field is
  // omitted on encoding when empty.
  std::vector<std::string> video_ids;
  std::string video_id;
  std::optional<bool> mute;
  std::optional<int64_t> bgm_volume;
};
QZ_JSON_OMITEMPTY(GeneratedSlot, order, tag, video_ids, video_id, mute, bgm_volume)

struct GeneratedVideo {
  // PreviewURL below chooses between the first two addresses. With video_preview_url empty and url
  // "a.mp4" it returns "a.mp4"; with both set it returns video_preview_url.
  std::string video_id, video_preview_url, url, music_id, music_name, music_preview_url, music_url;
  int64_t width = 0;
  int64_t height = 0;
  // duration is a double, unlike the integer width and height.
  double duration = 0;
  std::vector<std::string> story_arc;
  // The slots that went into this video.
  std::vector<GeneratedSlot> slots;
  // The preview address: video_preview_url, else url.
  const std::string& PreviewURL() const { return video_preview_url.empty() ? url : video_preview_url; }
};
QZ_JSON_OMITEMPTY(GeneratedVideo, video_id, video_preview_url, url, music_id, music_name, music_preview_url,
                  music_url, width, height, duration, story_arc, slots)

struct MaterialSubmitResponse {
  std::string material_package_id;
};
QZ_JSON_OMITEMPTY(MaterialSubmitResponse, material_package_id)

struct TaskCreateResponse {
  std::string task_id;
};
QZ_JSON_OMITEMPTY(TaskCreateResponse, task_id)

struct TaskGetResponse {
  // status and error_msg stay as text, and videos lists what the task produced.
  std::string status;
  std::string error_msg;
  std::string material_package_id;
  int64_t available_quota = 0;
  std::vector<GeneratedVideo> videos;
};
QZ_JSON_OMITEMPTY(TaskGetResponse, status, error_msg, material_package_id, available_quota, videos)

struct GetVideosResponse {
  std::vector<GeneratedVideo> list;
  // Optional when read and left out on encoding when empty.
  std::optional<DSPageInfo> page_info;
};
QZ_JSON_FIELDS(GetVideosResponse, QZ_JSON_KEY("list", list), QZ_JSON_KEY("page_info", page_info, json::kOmitEmpty))

// The platform names the keys either way; read them through the accessors.
struct ReportRow {
  // Each key is kept as raw JSON bytes. For example, an answer with only "metric" makes MetricsRaw
  // fall back to it, and an answer with both keys returns the "metrics" bytes.
  json::Raw dimension, dimensions, metric, metrics;
  // If neither key came back, the singular key's empty bytes are returned.
  const std::string& DimensionsRaw() const { return dimensions.empty() ? dimension.bytes : dimensions.bytes; }
  const std::string& MetricsRaw() const { return metrics.empty() ? metric.bytes : metrics.bytes; }
};
QZ_JSON_OMITEMPTY(ReportRow, dimension, dimensions, metric, metrics)

struct ReportGetResponse {
  std::vector<ReportRow> list;
  // Same paging shape as the video list.
  std::optional<DSPageInfo> page_info;
};
QZ_JSON_FIELDS(ReportGetResponse, QZ_JSON_KEY("list", list), QZ_JSON_KEY("page_info", page_info, json::kOmitEmpty))

// ---- endpoints ---------------------------------------------------------------------------

Result<core::Query> BuildGetVideosQuery(std::string_view advertiserID, std::string_view materialPackageID,
                                        int64_t page, int64_t pageSize);
// Fetches one page of the videos generated for a material package.
Result<core::Answer<GetVideosResponse>> GetVideos(const core::Client& c, std::string_view advertiserID,
                                                  std::string_view materialPackageID, int64_t page,
                                                  int64_t pageSize);

// body: a MaterialSubmitRequest's encoding (the command's typed merge).
Result<core::Answer<MaterialSubmitResponse>> SubmitMaterial(const core::Client& c, std::string_view body);

Result<core::Query> BuildReportGetQuery(const ReportGetRequest& req);
Result<core::Answer<ReportGetResponse>> GetReport(const core::Client& c, const ReportGetRequest& req);

// Starts generation from a submitted material package. The returned task_id is what GetTask takes.
Result<core::Answer<TaskCreateResponse>> CreateTask(const core::Client& c, std::string_view advertiserID,
                                                    std::string_view materialPackageID);
// Reads a task's status, error message, quota and generated videos.
Result<core::Answer<TaskGetResponse>> GetTask(const core::Client& c, std::string_view advertiserID,
                                              std::string_view taskID);

}  // namespace qz::api::dynamic_scene
