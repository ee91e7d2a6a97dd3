/*
 * Lists the identities an advertiser can use with a store, through a GET query. Each identity in
 * the reply carries flags for product and live availability and a reason string when it is
 * unavailable.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildIdentityGetQuery(std::string_view advertiserID, std::string_view storeID,
                                          std::string_view bcID) {
  // All three IDs are required. The first empty one, in the order advertiser, store, BC ID, is the
  // one reported.
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (storeID.empty()) return fail("store_id is required");
  if (bcID.empty()) return fail("store_authorized_bc_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("store_id", storeID).set("store_authorized_bc_id", bcID);
  return q.take();
}

Result<core::Answer<IdentityGetResponse>> GetIdentity(const core::Client& c, std::string_view advertiserID,
                                                      std::string_view storeID, std::string_view bcID) {
  QZ_TRY_ASSIGN(auto query, BuildIdentityGetQuery(advertiserID, storeID, bcID));
  return core::decodeAnswer<IdentityGetResponse>(c.Get("/ordala/identity/get/", query));
}

}  // namespace qz::api::ordala
