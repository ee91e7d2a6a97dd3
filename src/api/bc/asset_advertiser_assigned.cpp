/*
 * Lists the ad accounts an asset is assigned to: three ids are required and encoded together with
 * paging, then sent as a GET.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAssetAdvertiserAssignedQuery(const AssetAdvertiserAssignedRequest& req) {
  // Checks stop at the first empty field, in the order bc_id, asset_id, asset_type, so only that
  // field is reported.
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.AssetID.empty()) return fail("asset_id is required");
  if (req.AssetType.empty()) return fail("asset_type is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("asset_id", req.AssetID).set("asset_type", req.AssetType);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AssetAdvertiserAssignedResponse>> GetAssetAdvertiserAssigned(
    const core::Client& c, const AssetAdvertiserAssignedRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAssetAdvertiserAssignedQuery(req));
  return core::decodeAnswer<AssetAdvertiserAssignedResponse>(c.Get("/bc/asset/advertiser/assigned/", query));
}

}  // namespace qz::api::bc
