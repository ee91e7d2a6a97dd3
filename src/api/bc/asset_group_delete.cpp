/*
 * Deletes asset groups: bc_id and at least one non-empty group id are required, and the raw data
 * of the POST answer is returned undecoded.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status AssetGroupDeleteRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (asset_group_ids.empty()) return fail("asset_group_ids is required (at least 1)");
  for (size_t i = 0; i < asset_group_ids.size(); ++i)
    if (asset_group_ids[i].empty()) return fail("asset_group_ids[" + std::to_string(i) + "] is empty");
  return {};
}

Result<core::Data> DeleteAssetGroup(const core::Client& c, const AssetGroupDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/bc/asset_group/delete/", json::marshal(req));
}

}  // namespace qz::api::bc
