// Blocked words (/blockedword/...): the words that keep a comment under an ad account's ads
// from being shown publicly, and their CSV export through asynchronous tasks. Every answer's
// `data` is decoded only when present: without it the record stays empty.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/api.hpp"
#include "core/download.hpp"

namespace qz::api::blockedword {

using PageInfo = core::PageInfo;

struct CheckResult {
  std::string word;
  bool blocked = false;
};
QZ_JSON(CheckResult, word, blocked)

struct CheckResponse {
  std::vector<CheckResult> results;
};
QZ_JSON(CheckResponse, results)

struct ListItem {
  std::string bw_content;
};
QZ_JSON(ListItem, bw_content)

struct ListResponse {
  std::vector<ListItem> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListResponse, list, page_info)

struct CreateRequest {
  std::string advertiser_id;
  std::vector<std::string> blocked_words;
  Status Validate() const;
};
QZ_JSON(CreateRequest, advertiser_id, blocked_words)

struct DeleteRequest {
  std::string advertiser_id;
  std::vector<std::string> blocked_words;
  Status Validate() const;
};
QZ_JSON(DeleteRequest, advertiser_id, blocked_words)

struct UpdateRequest {
  std::string advertiser_id, old_word, new_word;
  Status Validate() const;
};
QZ_JSON(UpdateRequest, advertiser_id, old_word, new_word)

// Answers read only to see that `data` is an object or null.
struct CreateResponse {};
struct DeleteResponse {};
struct UpdateResponse {};
QZ_JSON_FIELDS(CreateResponse)
QZ_JSON_FIELDS(DeleteResponse)
QZ_JSON_FIELDS(UpdateResponse)

Result<core::Query> BuildCheckQuery(const std::string& advertiserID, const std::vector<std::string>& words);
Result<core::Answer<CheckResponse>> Check(const core::Client& c, const std::string& advertiserID,
                                          const std::vector<std::string>& words);
Result<core::Query> BuildListQuery(const std::string& advertiserID, int64_t page, int64_t pageSize);
Result<core::Answer<ListResponse>> List(const core::Client& c, const std::string& advertiserID, int64_t page,
                                        int64_t pageSize);
Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req);
Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req);
Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req);

// ---- blockedword task create / check / download --------------------------------------------

struct TaskCreateRequest {
  std::string advertiser_id;              // always written
  std::vector<std::string> blocked_words; // left out when empty
  std::string language;                   // left out when empty
  Status Validate() const;
};
QZ_JSON_FIELDS(TaskCreateRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("blocked_words", blocked_words, json::kOmitEmpty),
               QZ_JSON_KEY("language", language, json::kOmitEmpty))

struct TaskCreateResponse {
  std::string task_id;
};
QZ_JSON(TaskCreateResponse, task_id)

struct TaskCheckResponse {
  std::string task_id, status;
};
QZ_JSON(TaskCheckResponse, task_id, status)

struct TaskRequest {
  std::string AdvertiserID;
  std::string TaskID;
};

// The download: the CSV itself, or a code-0 envelope (no CSV) kept whole in `raw`.
using TaskDownloadResult = download::Downloaded;

Result<core::Answer<TaskCreateResponse>> TaskCreate(const core::Client& c, const TaskCreateRequest& req);
Result<core::Query> BuildTaskCheckQuery(const TaskRequest& req);
Result<core::Answer<TaskCheckResponse>> TaskCheck(const core::Client& c, const TaskRequest& req);
Result<core::Query> BuildTaskDownloadQuery(const TaskRequest& req);
// A code-0 JSON envelope is a success without CSV; a non-zero code is the API error.
// A file answer streams into `out` when that names a file (download::Get; a failed write is
// the writer's own error).
Result<TaskDownloadResult> TaskDownload(const core::Client& c, const TaskRequest& req, const std::string& out = "");

}  // namespace qz::api::blockedword
