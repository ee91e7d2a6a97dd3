/*
 * Builds the /app/list/ query from a required advertiser_id and an optional app_platform_ids list,
 * then fetches and decodes the apps; List fails before any request when the builder does.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

Result<core::Query> BuildListQuery(const ListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("app_platform_ids", req.AppPlatformIDs);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(req));
  return core::decodeAnswer<ListResponse>(c.Get("/app/list/", query));
}

}  // namespace qz::api::app
