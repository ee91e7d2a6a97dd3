/*
 * Looks up one fix task by its id within an advertiser. task_id is checked before advertiser_id,
 * so a call missing both reports task_id.
 */
#include "api/video/video.hpp"

namespace qz::api::video {

Result<core::Answer<FixTaskGetResponse>> GetFixTask(const core::Client& c, const std::string& taskID,
                                                    const std::string& advertiserID) {
  if (taskID.empty()) return fail("task_id is required");
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("task_id", taskID).set("advertiser_id", advertiserID);
  return core::decodeAnswer<FixTaskGetResponse>(c.Get("/video/fix/task/get/", q.query()));
}

}  // namespace qz::api::video
