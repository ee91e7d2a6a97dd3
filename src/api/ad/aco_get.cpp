/*
 * Turns an ACOGetRequest into a query and fetches the Smart Creative materials of the given ad
 * groups with a GET to /ad/aco/get/.
 */
#include "api/ad/ad.hpp"

namespace qz::api::ad {

Result<core::Query> BuildACOGetQuery(const ACOGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Only an empty list is refused here; the number of ids is not checked.
  if (req.AdgroupIDs.empty()) return fail("adgroup_ids is required (1-100)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("adgroup_ids", req.AdgroupIDs)
      .list("exclude_field_types_in_response", req.ExcludeFieldTypesInResponse);
  return q.take();
}

Result<core::Answer<ACOGetResponse>> GetACO(const core::Client& c, const ACOGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildACOGetQuery(req));
  return core::decodeAnswer<ACOGetResponse>(c.Get("/ad/aco/get/", query));
}

}  // namespace qz::api::ad
