/*
 * Updates an asset group: three ids are required, the item lists may be empty but every item given
 * needs its id, and the raw POST data is returned.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status AssetGroupUpdateRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (asset_group_id.empty()) return fail("asset_group_id is required");
  if (update_entity.empty()) return fail("update_entity is required");
  return checkAssetGroupItems(assets, members, false);
}

Result<core::Data> UpdateAssetGroup(const core::Client& c, const AssetGroupUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/bc/asset_group/update/", json::marshal(req));
}

}  // namespace qz::api::bc
