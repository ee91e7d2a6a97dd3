/*
 * Builds the query for listing offline event sets and sends it as a GET to /offline/get/. Only
 * AdvertiserID is required; the id list and name narrow the result when given.
 */
#include "api/offline/offline.hpp"

namespace qz::api::offline {

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("event_set_ids", req.EventSetIDs).text("name", req.Name);
  return q.take();
}

Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/offline/get/", query));
}

}  // namespace qz::api::offline
