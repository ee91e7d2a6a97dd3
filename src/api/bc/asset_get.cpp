/*
 * Lists a Business Center's assets of one type: bc_id and asset_type are required, then the
 * optional filter and paging are encoded and the GET answer is decoded.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAssetGetQuery(const AssetGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.AssetType.empty()) return fail("asset_type is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("asset_type", req.AssetType).filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AssetGetResponse>> GetAssets(const core::Client& c, const AssetGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAssetGetQuery(req));
  return core::decodeAnswer<AssetGetResponse>(c.Get("/bc/asset/get/", query));
}

}  // namespace qz::api::bc
