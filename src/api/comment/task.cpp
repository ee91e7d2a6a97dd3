/*
 * Runs the comment export flow. CreateTask posts the filters and yields a task_id, CheckTask reads
 * the task's status, and DownloadTask fetches the CSV. The last two take the same TaskRequest and
 * build identical queries.
 */
#include "api/comment/comment.hpp"
#include "core/require.hpp"

namespace qz::api::comment {

// Only advertiser_id is required, so a request with every filter empty is accepted.
Status CreateTaskRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<CreateTaskResponse>> CreateTask(const core::Client& c, const CreateTaskRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateTaskResponse>(c.Post("/comment/task/create/", json::marshal(req)));
}

// The check and the download take the same two keys.
Result<core::Query> buildTaskQuery(const TaskRequest& req) {
  return core::requiredQuery({{"advertiser_id", req.AdvertiserID}, {"task_id", req.TaskID}});
}

Result<core::Query> BuildCheckTaskQuery(const TaskRequest& req) { return buildTaskQuery(req); }
Result<core::Query> BuildDownloadTaskQuery(const TaskRequest& req) { return buildTaskQuery(req); }

Result<core::Answer<CheckTaskResponse>> CheckTask(const core::Client& c, const TaskRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCheckTaskQuery(req));
  return core::decodeAnswer<CheckTaskResponse>(c.Get("/comment/task/check/", query));
}

Result<core::Answer<DownloadTaskResponse>> DownloadTask(const core::Client& c, const TaskRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildDownloadTaskQuery(req));
  return core::decodeAnswer<DownloadTaskResponse>(c.Get("/comment/task/download/", query));
}

}  // namespace qz::api::comment
