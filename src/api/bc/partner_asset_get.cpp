/*
 * Lists assets shared with one partner of a business center, page by page; bc_id, partner_id,
 * asset_type and share_type are all required.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildPartnerAssetQuery(const PartnerAssetGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.PartnerID.empty()) return fail("partner_id is required");
  if (req.AssetType.empty()) return fail("asset_type is required");
  if (req.ShareType.empty()) return fail("share_type is required");
  core::QueryBuilder q;
  // All four values were checked above, so each set call here gets a non-empty string.
  q.set("bc_id", req.BcID).set("partner_id", req.PartnerID).set("asset_type", req.AssetType).set("share_type", req.ShareType);
  // Filtering and paging are added as given; unlike the portfolio and task lists, this query does
  // not call checkPageUpTo50.
  q.filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<PartnerAssetGetResponse>> GetPartnerAsset(const core::Client& c, const PartnerAssetGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPartnerAssetQuery(req));
  return core::decodeAnswer<PartnerAssetGetResponse>(c.Get("/bc/partner/asset/get/", query));
}

}  // namespace qz::api::bc
