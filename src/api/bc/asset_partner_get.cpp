/*
 * Lists the partners of one asset: bc_id, asset_type and asset_id are required and encoded
 * together with the optional keyword filter and paging.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAssetPartnerQuery(const AssetPartnerGetRequest& req) {
  // Only the first empty field in this order is reported.
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.AssetType.empty()) return fail("asset_type is required");
  if (req.AssetID.empty()) return fail("asset_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("asset_type", req.AssetType).set("asset_id", req.AssetID);
  q.filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AssetPartnerGetResponse>> GetAssetPartner(const core::Client& c, const AssetPartnerGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAssetPartnerQuery(req));
  return core::decodeAnswer<AssetPartnerGetResponse>(c.Get("/bc/asset/partner/get/", query));
}

}  // namespace qz::api::bc
