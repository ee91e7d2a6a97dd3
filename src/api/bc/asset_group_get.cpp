/*
 * Reads one asset group: bc_id, asset_group_id and query_entity are required and sent with the
 * optional keyword filter and paging; the answer holds the group and paging info, both optional.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAssetGroupGetQuery(const AssetGroupGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.AssetGroupID.empty()) return fail("asset_group_id is required");
  if (req.QueryEntity.empty()) return fail("query_entity is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("asset_group_id", req.AssetGroupID).set("query_entity", req.QueryEntity);
  q.filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AssetGroupGetResponse>> GetAssetGroup(const core::Client& c, const AssetGroupGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAssetGroupGetQuery(req));
  return core::decodeAnswer<AssetGroupGetResponse>(c.Get("/bc/asset_group/get/", query));
}

}  // namespace qz::api::bc
