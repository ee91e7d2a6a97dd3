/*
 * Requires a non-empty advertiser ID and sends it as the only query parameter to /adgroup/quota/.
 * The reply decodes into the total and used ad group counts.
 */
#include "api/adgroup/adgroup.hpp"

namespace qz::api::adgroup {

Result<core::Query> BuildAdgroupQuotaQuery(const AdgroupQuotaRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  return q.take();
}

Result<core::Answer<AdgroupQuotaResponse>> GetAdgroupQuota(const core::Client& c, const AdgroupQuotaRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdgroupQuotaQuery(req));
  return core::decodeAnswer<AdgroupQuotaResponse>(c.Get("/adgroup/quota/", query));
}

}  // namespace qz::api::adgroup
