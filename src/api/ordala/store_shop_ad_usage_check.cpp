/*
 * Sends an advertiser ID and a store ID as the query of GET /ordala/store/shop_ad_usage_check/ and
 * decodes the answer as ShopAdUsageCheckResponse.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildShopAdUsageCheckQuery(std::string_view advertiserID, std::string_view storeID) {
  // The advertiser is checked before the store. When both are empty, only the advertiser_id error
  // comes back.
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (storeID.empty()) return fail("store_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("store_id", storeID);
  return q.take();
}

Result<core::Answer<ShopAdUsageCheckResponse>> CheckShopAdUsage(const core::Client& c, std::string_view advertiserID,
                                                                std::string_view storeID) {
  QZ_TRY_ASSIGN(auto query, BuildShopAdUsageCheckQuery(advertiserID, storeID));
  return core::decodeAnswer<ShopAdUsageCheckResponse>(c.Get("/ordala/store/shop_ad_usage_check/", query));
}

}  // namespace qz::api::ordala
