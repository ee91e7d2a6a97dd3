// Smart Fix tasks: detect and fix flaws of library videos.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::video {

struct FixTaskItem {
  std::string video_id;
  // Left unset, this key is left out of the JSON body.
  std::optional<bool> auto_bind_enabled;
};
// Field names are spelled out so that auto_bind_enabled alone can carry the omit-empty option.
QZ_JSON_FIELDS(FixTaskItem, QZ_JSON_KEY("video_id", video_id),
               QZ_JSON_KEY("auto_bind_enabled", auto_bind_enabled, json::kOmitEmpty))

struct FixTaskCreateRequest {
  std::string advertiser_id;
  // CreateFixTask builds this only after validation, so tasks holds at least one item and each
  // item has a video_id.
  std::vector<FixTaskItem> tasks;
};
QZ_JSON(FixTaskCreateRequest, advertiser_id, tasks)

struct FixTaskCreateResultItem {
  std::string video_id;
  std::string fix_task_id;
  std::vector<std::string> flaw_types;
};
// The result and status records use QZ_JSON_OMITEMPTY, whereas the request and create-response
// types use plain QZ_JSON.
QZ_JSON_OMITEMPTY(FixTaskCreateResultItem, video_id, fix_task_id, flaw_types)

struct FixTaskCreateResponse {
  std::vector<FixTaskCreateResultItem> tasks;
};
QZ_JSON(FixTaskCreateResponse, tasks)

struct FixedVideo {
  std::string video_id;
  std::string video_url;
};
QZ_JSON_OMITEMPTY(FixedVideo, video_id, video_url)

struct FixTaskGetResponse {
  std::string status;
  std::string error_msg;
  std::vector<FixedVideo> videos;
};
QZ_JSON_OMITEMPTY(FixTaskGetResponse, status, error_msg, videos)

Status validateFixTaskCreate(const std::string& advertiserID, const std::vector<FixTaskItem>& items);
// Runs validateFixTaskCreate before building the request body.
Result<core::Answer<FixTaskCreateResponse>> CreateFixTask(const core::Client& c, const std::string& advertiserID,
                                                          const std::vector<FixTaskItem>& items);
Result<core::Answer<FixTaskGetResponse>> GetFixTask(const core::Client& c, const std::string& taskID,
                                                    const std::string& advertiserID);

}  // namespace qz::api::video
