/*
 * Reads a dynamic-scene task with a GET. Only the advertiser ID is checked; the task ID goes to
 * the builder's text setter as given.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"

namespace qz::api::dynamic_scene {

Result<core::Answer<TaskGetResponse>> GetTask(const core::Client& c, std::string_view advertiserID,
                                              std::string_view taskID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).text("task_id", taskID);
  return core::decodeAnswer<TaskGetResponse>(c.Get("/dynamic_scene/task/get/", q.query()));
}

}  // namespace qz::api::dynamic_scene
