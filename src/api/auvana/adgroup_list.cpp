/*
 * Builds the /auvana/adgroup/get/ query from a required advertiser plus the shared paging keys and
 * the JSON filter, then fetches and decodes the ad groups.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Result<core::Query> BuildListAdgroupsQuery(const ListAdgroupsRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  // No upper bound on PageSize is checked here, unlike the ad list; pagination runs before
  // filtering, and either can end the build.
  QZ_TRY(applyListPagination(q, req.Fields, req.Page, req.PageSize));
  QZ_TRY(applyFilteringJSON(q, req.Filtering));
  return q.take();
}

Result<core::Answer<ListAdgroupsResponse>> ListAdgroups(const core::Client& c, const ListAdgroupsRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListAdgroupsQuery(req));
  return core::decodeAnswer<ListAdgroupsResponse>(c.Get("/auvana/adgroup/get/", query));
}

}  // namespace qz::api::auvana
