/*
 * Lists the custom shop ads that already use the given assets of an advertiser's store, through a
 * GET query. All four arguments must be non-empty. The asset IDs go in as a list, and the reply is
 * decoded into campaign, ad group and ad IDs.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildOccupiedCustomShopAdsListQuery(std::string_view advertiserID, std::string_view storeID,
                                                        std::string_view assetType,
                                                        const std::vector<std::string>& assetIDs) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (storeID.empty()) return fail("store_id is required");
  // Only emptiness is checked; any non-empty asset type is sent whatever its value.
  if (assetType.empty())
    return fail("occupied_asset_type is required (IDENTITY_QZ_USER / IDENTITY_BC_AUTH_QZ / IDENTITY_QZS_QZ / SPU)");
  // Only the list's emptiness is checked here; the IDs inside it are not.
  if (assetIDs.empty()) return fail("asset_ids is required (max size 1)");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID)
      .set("store_id", storeID)
      .set("occupied_asset_type", assetType)
      .list("asset_ids", assetIDs);
  return q.take();
}

Result<core::Answer<OccupiedCustomShopAdsListResponse>> ListOccupiedCustomShopAds(
    const core::Client& c, std::string_view advertiserID, std::string_view storeID, std::string_view assetType,
    const std::vector<std::string>& assetIDs) {
  QZ_TRY_ASSIGN(auto query, BuildOccupiedCustomShopAdsListQuery(advertiserID, storeID, assetType, assetIDs));
  return core::decodeAnswer<OccupiedCustomShopAdsListResponse>(c.Get("/ordala/occupied_custom_shop_ads/list/", query));
}

}  // namespace qz::api::ordala
