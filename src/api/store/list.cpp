/*
 * Builds and sends the store list lookup. BuildListQuery checks the advertiser id and assembles
 * the query. List then issues a GET on /store/list/ and decodes ListResponse, returning early if
 * the query fails.
 */
#include "api/store/store.hpp"

namespace qz::api::store {

Result<core::Query> BuildListQuery(std::string_view advertiserID, std::string_view storeID, std::string_view storeType) {
  // Only the advertiser id is checked; an empty storeID or storeType still yields a query.
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).text("store_id", storeID).text("store_type", storeType);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID, std::string_view storeID,
                                        std::string_view storeType) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(advertiserID, storeID, storeType));
  return core::decodeAnswer<ListResponse>(c.Get("/store/list/", query));
}

}  // namespace qz::api::store
