// First-party stores (Quazel Shops) of an ad account and the products inside one shop
// (GET /store/list/, GET /store/product/get/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::store {

using PageInfo = core::PageInfo;

// ---- store list -------------------------------------------------------------------------

struct Store {
  std::string store_authorized_bc_id, store_id, store_type, store_name, store_code, catalog_id;
  std::vector<std::string> targeting_region_codes;
};
QZ_JSON(Store, store_authorized_bc_id, store_id, store_type, store_name, store_code, catalog_id,
        targeting_region_codes)

struct ListResponse {
  std::vector<Store> stores;
};
QZ_JSON(ListResponse, stores)

Result<core::Query> BuildListQuery(std::string_view advertiserID, std::string_view storeID, std::string_view storeType);
// Fails before any request when advertiserID is empty; storeID and storeType pass unchecked, empty
// or not.
Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID, std::string_view storeID,
                                        std::string_view storeType);

// ---- store product get ------------------------------------------------------------------

struct ProductFilter {
  std::vector<std::string> item_group_ids;
  std::string ad_creation_eligible;
  std::string product_name;
};
QZ_JSON_OMITEMPTY(ProductFilter, item_group_ids, ad_creation_eligible, product_name)
bool productFilterEmpty(const ProductFilter& f);

// Input to BuildProductGetQuery, which requires BcID and StoreID and leaves every other field
// unchecked.
struct ProductGetRequest {
  std::string BcID, StoreID, AdvertiserID;
  // Passed as is to the builder's filtering step under the key filtering; its contents are not
  // checked here.
  std::optional<ProductFilter> Filtering;
  std::string SortField, SortType;
  // Both start at 0 and go through the builder's positive() step, so a caller who leaves them
  // alone sends the zero defaults to that step.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct StoreProduct {
  std::string store_id, item_group_id, catalog_id, title, product_image_url, min_price, max_price, currency;
  // Both numeric fields start at 0 before decoding.
  double historical_sales = 0;
  std::string category;
  double quantity = 0;
  std::string status, ordala_ads_status;
  // Optional so an absent value can be told apart from false.
  std::optional<bool> is_running_custom_shop_ads;
};
QZ_JSON(StoreProduct, store_id, item_group_id, catalog_id, title, product_image_url, min_price, max_price, currency,
        historical_sales, category, quantity, status, ordala_ads_status, is_running_custom_shop_ads)

struct ProductGetResponse {
  std::vector<StoreProduct> store_products;
  // Optional, so an absent value is distinct from an empty PageInfo.
  std::optional<PageInfo> page_info;
};
QZ_JSON(ProductGetResponse, store_products, page_info)

Result<core::Query> BuildProductGetQuery(const ProductGetRequest& req);
// Fails before sending when BuildProductGetQuery rejects the request.
Result<core::Answer<ProductGetResponse>> ProductGet(const core::Client& c, const ProductGetRequest& req);

}  // namespace qz::api::store
