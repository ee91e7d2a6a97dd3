/*
 * Runs the asynchronous CSV export: TaskCreate starts a task, TaskCheck reads its status and
 * TaskDownload fetches the file. The last two share one query of advertiser_id and task_id. Create
 * posts a JSON body, and the other two send GET queries.
 */
#include "api/blockedword/blockedword.hpp"
#include "core/require.hpp"

namespace qz::api::blockedword {

inline constexpr std::string_view kTaskDownloadPath = "/blockedword/task/download/";

// Only advertiser_id is required; blocked_words and language may stay empty and are then left out
// of the body.
Status TaskCreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<TaskCreateResponse>> TaskCreate(const core::Client& c, const TaskCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<TaskCreateResponse>(c.Post("/blockedword/task/create/", json::marshal(req)),
                                                core::DataPolicy::WhenPresent);
}

// The check and the download take the same two keys.
Result<core::Query> buildTaskQuery(const TaskRequest& req) {
  return core::requiredQuery({{"advertiser_id", req.AdvertiserID}, {"task_id", req.TaskID}});
}

// Both builders delegate to buildTaskQuery, so changing its keys changes check and download alike.
Result<core::Query> BuildTaskCheckQuery(const TaskRequest& req) { return buildTaskQuery(req); }
Result<core::Query> BuildTaskDownloadQuery(const TaskRequest& req) { return buildTaskQuery(req); }

Result<core::Answer<TaskCheckResponse>> TaskCheck(const core::Client& c, const TaskRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildTaskCheckQuery(req));
  return core::decodeAnswer<TaskCheckResponse>(c.Get("/blockedword/task/check/", query),
                                               core::DataPolicy::WhenPresent);
}

Result<TaskDownloadResult> TaskDownload(const core::Client& c, const TaskRequest& req, const std::string& out) {
  QZ_TRY_ASSIGN(auto query, BuildTaskDownloadQuery(req));
  // OnJSONSuccess::Accept lets a code-0 JSON answer count as success even though it carries no
  // CSV.
  return download::Get(c, kTaskDownloadPath, query, download::OnJSONSuccess::Accept, out, {});
}

}  // namespace qz::api::blockedword
