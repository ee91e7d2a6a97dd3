/*
 * Checking, downloading and cancelling a report task all need an advertiser id and a task id. The
 * shared helpers in the task namespace check both ids and build the query. Check and download send
 * the same GET query. Cancel runs the same check and then posts the request as a JSON body.
 */
#include "api/report/report.hpp"

namespace qz::api::report {

namespace task {

// The advertiser id is checked first, so if both ids are empty only it is reported.
Status requireTask(std::string_view advertiserID, std::string_view taskID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (taskID.empty()) return fail("task_id is required");
  return {};
}

Result<core::Query> taskQuery(const CheckTaskRequest& req) {
  QZ_TRY(requireTask(req.AdvertiserID, req.TaskID));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("task_id", req.TaskID);
  return q.take();
}

}  // namespace task

Status ValidateCancelTask(const CancelTaskRequest& req) { return task::requireTask(req.advertiser_id, req.task_id); }

Result<core::Query> BuildCheckTaskQuery(const CheckTaskRequest& req) { return task::taskQuery(req); }
// DownloadTaskRequest is an alias of CheckTaskRequest, so a download uses the same query as a
// check.
Result<core::Query> BuildDownloadTaskQuery(const DownloadTaskRequest& req) { return task::taskQuery(req); }

Result<core::Answer<CheckTaskResponse>> CheckTask(const core::Client& c, const CheckTaskRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCheckTaskQuery(req));
  return core::decodeAnswer<CheckTaskResponse>(c.Get("/report/task/check/", query));
}

Result<core::Answer<CancelTaskResponse>> CancelTask(const core::Client& c, const CancelTaskRequest& req) {
  QZ_TRY(ValidateCancelTask(req));
  // The body is json::tryMarshal of the request, so its keys are the struct's own field names,
  // advertiser_id and task_id.
  return core::decodeAnswer<CancelTaskResponse>(c.Post("/report/task/cancel/", json::tryMarshal(req)));
}

}  // namespace qz::api::report
