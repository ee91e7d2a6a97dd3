/*
 * Removes an asset's assignment to an ad account; all four fields must be non-empty, and the empty
 * answer is decoded with ObjectOrNull.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status AssetAdvertiserUnassignRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (asset_id.empty()) return fail("asset_id is required");
  // Unlike assign, asset_type is required here.
  if (asset_type.empty()) return fail("asset_type is required");
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<AssetAdvertiserUnassignResponse>> UnassignAssetAdvertiser(
    const core::Client& c, const AssetAdvertiserUnassignRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AssetAdvertiserUnassignResponse>(
      c.Post("/bc/asset/advertiser/unassign/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::bc
