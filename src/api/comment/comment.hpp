// Ad comments (/comment/...): listing and reading the comments under an ad account's video
// ads, replying, hiding and deleting them, and exporting them through asynchronous tasks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::comment {

using PageInfo = core::PageInfo;

// One comment as returned by the list and reference calls. Every field is bound by QZ_JSON, and
// reply_user_info stays an untyped json::Any rather than a record.
struct Comment {
  std::string comment_id, app, content;
  // Counts default to 0 and the flags below to false until set.
  int64_t likes = 0, replies = 0;
  std::string comment_type, original_comment_id, comment_status;
  bool hit_blockedword = false;
  std::string ad_text, create_time, campaign_id, campaign_name, adgroup_id, adgroup_name, ad_id, ad_name,
      quazel_item_id, identity_id, identity_type;
  bool is_pinned = false, can_delete = false, is_auth_qzba = false, is_auth_comment_manage_scope = false;
  std::string video_play_url, video_cover_url, user_avatar_url, user_name, user_id;
  json::Any reply_user_info;
};
QZ_JSON(Comment, comment_id, app, content, likes, replies, comment_type, original_comment_id, comment_status,
        hit_blockedword, ad_text, create_time, campaign_id, campaign_name, adgroup_id, adgroup_name, ad_id, ad_name,
        quazel_item_id, identity_id, identity_type, is_pinned, can_delete, is_auth_qzba,
        is_auth_comment_manage_scope, video_play_url, video_cover_url, user_avatar_url, user_name, user_id,
        reply_user_info)

// ---- comment list / reference --------------------------------------------------------------

struct ListCommentsRequest {
  // A query-only request with no QZ_JSON binding. BuildListCommentsQuery requires AdvertiserID,
  // SearchField, SearchValue, StartTime and EndTime, and treats the rest as optional.
  std::string AdvertiserID;
  // Written to the query under the singular key comment_type.
  std::vector<std::string> CommentTypes;
  std::string SearchField;
  std::string SearchValue;
  std::string SortField;
  std::string SortType;
  std::string StartTime;
  std::string EndTime;
  // Both paging values start at 0 and go through positive() in the builder.
  int64_t PageSize = 0;
  int64_t Page = 0;
};

struct ListCommentsResponse {
  std::vector<Comment> comments;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListCommentsResponse, comments, page_info)

struct GetReferenceRequest {
  // Also query-only. AdvertiserID, CommentID and CommentType are required; OriginalCommentID and
  // paging are optional.
  std::string AdvertiserID;
  std::string CommentID;
  std::string CommentType;
  std::string OriginalCommentID;
  int64_t PageSize = 0;
  int64_t Page = 0;
};

struct GetReferenceResponse {
  std::vector<Comment> comments;
  std::optional<PageInfo> page_info;
};
QZ_JSON(GetReferenceResponse, comments, page_info)

Result<core::Query> BuildListCommentsQuery(const ListCommentsRequest& req);
Result<core::Answer<ListCommentsResponse>> ListComments(const core::Client& c, const ListCommentsRequest& req);
Result<core::Query> BuildGetReferenceQuery(const GetReferenceRequest& req);
Result<core::Answer<GetReferenceResponse>> GetReference(const core::Client& c, const GetReferenceRequest& req);

// ---- comment post / delete / status-update -------------------------------------------------

// Every key is required: "missing required fields: [k1 k2]" names the empty ones in order.
struct PostCommentRequest {
  std::string advertiser_id, ad_id, quazel_item_id, comment_id, comment_type, text, identity_type, identity_id;
  Status Validate() const;
};
QZ_JSON(PostCommentRequest, advertiser_id, ad_id, quazel_item_id, comment_id, comment_type, text, identity_type,
        identity_id)

struct PostCommentResponse {
  std::string comment_id, quazel_item_id, text, create_time, reply_to_comment_id;
};
QZ_JSON(PostCommentResponse, comment_id, quazel_item_id, text, create_time, reply_to_comment_id)

struct DeleteRequest {
  // Validate marshals the record and requires all six keys, the same way PostCommentRequest checks
  // its eight.
  std::string advertiser_id, ad_id, quazel_item_id, comment_id, identity_type, identity_id;
  Status Validate() const;
};
QZ_JSON(DeleteRequest, advertiser_id, ad_id, quazel_item_id, comment_id, identity_type, identity_id)

struct UpdateStatusRequest {
  std::string advertiser_id;
  // At least one id is needed, because an empty list fails Validate.
  std::vector<std::string> comment_ids;
  std::string operation;
  Status Validate() const;
};
QZ_JSON(UpdateStatusRequest, advertiser_id, comment_ids, operation)

Result<core::Answer<PostCommentResponse>> PostComment(const core::Client& c, const PostCommentRequest& req);
// Delete and status-update read nothing of the answer: the raw `data` is passed on.
Result<core::Data> Delete(const core::Client& c, const DeleteRequest& req);
Result<core::Data> UpdateStatus(const core::Client& c, const UpdateStatusRequest& req);

// ---- comment task create / check / download ------------------------------------------------

struct CreateTaskRequest {
  std::string advertiser_id;  // always written; the rest only when not empty
  std::vector<std::string> comment_status, comment_type;
  std::string search_field, search_value;
  std::vector<std::string> comment_ids;
  std::string sort_field, sort_type, start_time, end_time, lang;
  // Validate checks advertiser_id alone; an empty filter set is accepted.
  Status Validate() const;
};
// Every key but advertiser_id carries kOmitEmpty, so an empty list or text adds no key at all to
// the posted body.
QZ_JSON_FIELDS(CreateTaskRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("comment_status", comment_status, json::kOmitEmpty),
               QZ_JSON_KEY("comment_type", comment_type, json::kOmitEmpty),
               QZ_JSON_KEY("search_field", search_field, json::kOmitEmpty),
               QZ_JSON_KEY("search_value", search_value, json::kOmitEmpty),
               QZ_JSON_KEY("comment_ids", comment_ids, json::kOmitEmpty),
               QZ_JSON_KEY("sort_field", sort_field, json::kOmitEmpty),
               QZ_JSON_KEY("sort_type", sort_type, json::kOmitEmpty),
               QZ_JSON_KEY("start_time", start_time, json::kOmitEmpty),
               QZ_JSON_KEY("end_time", end_time, json::kOmitEmpty), QZ_JSON_KEY("lang", lang, json::kOmitEmpty))

struct CreateTaskResponse {
  // The id to pass as TaskID to CheckTask and DownloadTask.
  std::string task_id;
};
QZ_JSON(CreateTaskResponse, task_id)

struct TaskRequest {
  // Shared by check and download. It is never marshalled, only turned into a query that requires
  // both ids.
  std::string AdvertiserID;
  std::string TaskID;
};

struct CheckTaskResponse {
  // status is kept as plain text; nothing here interprets its values.
  std::string task_id, status;
};
QZ_JSON(CheckTaskResponse, task_id, status)

struct DownloadTaskResponse {
  std::string csv;  // the whole export
};
QZ_JSON(DownloadTaskResponse, csv)

Result<core::Answer<CreateTaskResponse>> CreateTask(const core::Client& c, const CreateTaskRequest& req);
// Both builders return the same query, so a TaskRequest that works for the check also works for
// the download.
Result<core::Query> BuildCheckTaskQuery(const TaskRequest& req);
Result<core::Answer<CheckTaskResponse>> CheckTask(const core::Client& c, const TaskRequest& req);
Result<core::Query> BuildDownloadTaskQuery(const TaskRequest& req);
Result<core::Answer<DownloadTaskResponse>> DownloadTask(const core::Client& c, const TaskRequest& req);

}  // namespace qz::api::comment
