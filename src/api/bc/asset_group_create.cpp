/*
 * Creates an asset group: Validate checks the two names, then checkAssetGroupItems checks the
 * asset and member lists, which update also uses, and the request is posted as JSON.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

// needItems is true for create and false for update, so an update with empty lists passes; assets
// {"a1", ""} fails as assets[1].asset_id in both cases.
Status checkAssetGroupItems(const std::vector<AssetGroupAsset>& assets, const std::vector<AssetGroupMember>& members,
                            bool needItems) {
  if (needItems && assets.empty()) return fail("assets is required (at least 1)");
  for (size_t i = 0; i < assets.size(); ++i)
    if (assets[i].asset_id.empty()) return fail("assets[" + std::to_string(i) + "].asset_id is empty");
  if (needItems && members.empty()) return fail("members is required (at least 1)");
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i].member_id.empty()) return fail("members[" + std::to_string(i) + "].member_id is empty");
  return {};
}

Status AssetGroupCreateRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (asset_group_name.empty()) return fail("asset_group_name is required");
  return checkAssetGroupItems(assets, members, true);
}

Result<core::Answer<AssetGroupCreateResponse>> CreateAssetGroup(const core::Client& c,
                                                                const AssetGroupCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AssetGroupCreateResponse>(c.Post("/bc/asset_group/create/", json::marshal(req)));
}

}  // namespace qz::api::bc
