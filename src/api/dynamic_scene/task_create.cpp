/*
 * Starts a dynamic-scene task for one material package. Both IDs must be non-empty; they are
 * copied into a TaskCreateRequest, marshalled to JSON and posted, and the answer is decoded as
 * TaskCreateResponse.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"

namespace qz::api::dynamic_scene {

Result<core::Answer<TaskCreateResponse>> CreateTask(const core::Client& c, std::string_view advertiserID,
                                                    std::string_view materialPackageID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (materialPackageID.empty()) return fail("material_package_id is required");
  TaskCreateRequest req{std::string(advertiserID), std::string(materialPackageID)};
  return core::decodeAnswer<TaskCreateResponse>(c.Post("/dynamic_scene/task/create/", json::marshal(req)));
}

}  // namespace qz::api::dynamic_scene
