/*
 * Deletes assets from a Business Center as admin: Validate checks the ids before the POST, and the
 * raw data of the answer is returned undecoded.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status AssetAdminDeleteRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (asset_ids.empty()) return fail("asset_ids is required (at least 1)");
  // Checks run in field order, so {"x", ""} fails as asset_ids[1] even when asset_type is also
  // empty.
  for (size_t i = 0; i < asset_ids.size(); ++i)
    if (asset_ids[i].empty()) return fail("asset_ids[" + std::to_string(i) + "] is empty");
  if (asset_type.empty()) return fail("asset_type is required");
  return {};
}

Result<core::Data> DeleteAssetAdmin(const core::Client& c, const AssetAdminDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/bc/asset/admin/delete/", json::marshal(req));
}

}  // namespace qz::api::bc
