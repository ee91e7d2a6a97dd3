/*
 * Queries a creative task's status by GET; both the advertiser id and the task id must be
 * non-empty.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<core::Query> BuildStatusGetQuery(const StatusGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // The task id is text, so a literal from TaskIDResponse::TaskID() can be passed as is.
  if (req.TaskID.empty()) return fail("task_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("task_id", req.TaskID);
  return q.take();
}

Result<core::Answer<StatusGetResponse>> GetStatus(const core::Client& c, const StatusGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildStatusGetQuery(req));
  return core::decodeAnswer<StatusGetResponse>(c.Get("/creative/status/get/", query));
}

}  // namespace qz::api::creative
