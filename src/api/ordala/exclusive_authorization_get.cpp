/*
 * Looks up the exclusive authorization of a store for an advertiser through a GET query. The reply
 * is decoded into string fields for the store, advertiser, authorization status and identity.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

// Parameters come in the order store, BC ID, advertiser, unlike the identity lookup, which takes
// the advertiser first. IDs passed in the wrong order still pass the emptiness checks and are sent
// under the wrong keys.
Result<core::Query> BuildExclusiveAuthorizationGetQuery(std::string_view storeID, std::string_view bcID,
                                                        std::string_view advertiserID) {
  if (storeID.empty()) return fail("store_id is required");
  if (bcID.empty()) return fail("store_authorized_bc_id is required");
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  // The query keys are set in the same order as the checks above.
  q.set("store_id", storeID).set("store_authorized_bc_id", bcID).set("advertiser_id", advertiserID);
  return q.take();
}

Result<core::Answer<ExclusiveAuthorizationGetResponse>> GetExclusiveAuthorization(const core::Client& c,
                                                                                  std::string_view storeID,
                                                                                  std::string_view bcID,
                                                                                  std::string_view advertiserID) {
  QZ_TRY_ASSIGN(auto query, BuildExclusiveAuthorizationGetQuery(storeID, bcID, advertiserID));
  return core::decodeAnswer<ExclusiveAuthorizationGetResponse>(c.Get("/ordala/exclusive_authorization/get/", query));
}

}  // namespace qz::api::ordala
