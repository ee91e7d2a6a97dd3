/*
 * Lists an advertiser's CRM event sets. BuildListQuery rejects an empty advertiser ID and adds the
 * name and event set ID filters, and List sends the result as a GET to /crm/list/.
 */
#include "api/crm/crm.hpp"

namespace qz::api::crm {

Result<core::Query> BuildListQuery(const ListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).text("name", req.Name).list("event_set_ids", req.EventSetIDs);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(req));
  return core::decodeAnswer<ListResponse>(c.Get("/crm/list/", query));
}

}  // namespace qz::api::crm
