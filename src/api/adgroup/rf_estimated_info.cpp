/*
 * Builds the Reach & Frequency estimate query from a required advertiser ID and a non-empty list
 * of ad group IDs. It then GETs /adgroup/rf/estimated/info/ and decodes the estimate list with
 * budgets, daily costs and frequency buckets.
 */
#include "api/adgroup/adgroup.hpp"

namespace qz::api::adgroup {

Result<core::Query> BuildAdgroupRFEstimatedInfoQuery(const AdgroupRFEstimatedInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AdgroupIDs.empty()) return fail("adgroup_ids is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("adgroup_ids", req.AdgroupIDs);
  return q.take();
}

Result<core::Answer<AdgroupRFEstimatedInfoResponse>> GetAdgroupRFEstimatedInfo(
    const core::Client& c, const AdgroupRFEstimatedInfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdgroupRFEstimatedInfoQuery(req));
  return core::decodeAnswer<AdgroupRFEstimatedInfoResponse>(c.Get("/adgroup/rf/estimated/info/", query));
}

}  // namespace qz::api::adgroup
