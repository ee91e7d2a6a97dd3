/*
 * Builds the one-key query of GET /ordala/store/list/ and decodes the store list. An empty
 * advertiser ID fails in the builder, before any request is sent.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildStoreListQuery(std::string_view advertiserID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  return q.take();
}

Result<core::Answer<StoreListResponse>> ListStore(const core::Client& c, std::string_view advertiserID) {
  QZ_TRY_ASSIGN(auto query, BuildStoreListQuery(advertiserID));
  return core::decodeAnswer<StoreListResponse>(c.Get("/ordala/store/list/", query));
}

}  // namespace qz::api::ordala
