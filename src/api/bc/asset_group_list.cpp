/*
 * Lists a Business Center's asset groups: only bc_id is required, the keyword filter and paging go
 * through the builder, and the GET answer is decoded.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAssetGroupListQuery(const AssetGroupListRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AssetGroupListResponse>> ListAssetGroups(const core::Client& c, const AssetGroupListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAssetGroupListQuery(req));
  return core::decodeAnswer<AssetGroupListResponse>(c.Get("/bc/asset_group/list/", query));
}

}  // namespace qz::api::bc
