/*
 * Builds the /asset/bind/quota/ query from three required keys and decodes the total, used and
 * available quota counts from the reply.
 */
#include "api/asset/asset.hpp"

namespace qz::api::asset {

Result<core::Query> BuildBindQuotaQuery(const BindQuotaRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AssetID.empty()) return fail("asset_id is required");
  if (req.AssetType.empty()) return fail("asset_type is required");
  core::QueryBuilder q;
  // All three values were checked non-empty just above, in the order advertiser_id, asset_id,
  // asset_type, so only the first missing one is reported.
  q.set("advertiser_id", req.AdvertiserID).set("asset_id", req.AssetID).set("asset_type", req.AssetType);
  return q.take();
}

Result<core::Answer<BindQuotaResponse>> GetBindQuota(const core::Client& c, const BindQuotaRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBindQuotaQuery(req));
  return core::decodeAnswer<BindQuotaResponse>(c.Get("/asset/bind/quota/", query));
}

}  // namespace qz::api::asset
