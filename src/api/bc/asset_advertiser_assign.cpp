/*
 * Assigns an asset to an ad account: the request is validated, posted as JSON, and its empty
 * answer is decoded with ObjectOrNull.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status AssetAdvertiserAssignRequest::Validate() const {
  // asset_type is not required here, unlike in unassign, and its JSON key is marked kOmitEmpty.
  if (bc_id.empty()) return fail("bc_id is required");
  if (asset_id.empty()) return fail("asset_id is required");
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<AssetAdvertiserAssignResponse>> AssignAssetAdvertiser(const core::Client& c,
                                                                         const AssetAdvertiserAssignRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AssetAdvertiserAssignResponse>(c.Post("/bc/asset/advertiser/assign/", json::marshal(req)),
                                                           core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::bc
