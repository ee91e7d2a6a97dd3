/*
 * Builds the query shared by change log export tasks, which needs both advertiser_id and task_id.
 * It then sends a GET that reads the status of that task. DownloadChangelogTask reuses the same
 * builder.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildChangelogTaskQuery(const ChangelogTaskRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.TaskID.empty()) return fail("task_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("task_id", req.TaskID);
  return q.take();
}

Result<core::Answer<CheckChangelogTaskResponse>> CheckChangelogTask(const core::Client& c,
                                                                    const CheckChangelogTaskRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildChangelogTaskQuery(req));
  return core::decodeAnswer<CheckChangelogTaskResponse>(c.Get("/changelog/task/check/", query));
}

}  // namespace qz::api::bc
