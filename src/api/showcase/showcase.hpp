// Showcases: the identities with Showcase permission, the regions a Showcase can target and
// its products (GET /showcase/identity/get/, /showcase/region/get/, /showcase/product/get/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::showcase {

using PageInfo = core::PageInfo;

// ---- identity get -----------------------------------------------------------------------

struct IdentityGetRequest {
  // Query-only request; GetIdentity reads AdvertiserID directly, with no separate query builder.
  std::string AdvertiserID;
};

struct ShowcaseIdentity {
  // identity_authorized_bc_id is decoded here and has the same type as IdentityAuthorizedBcID in
  // product and region requests.
  std::string identity_id, identity_type, identity_authorized_bc_id;
};
QZ_JSON(ShowcaseIdentity, identity_id, identity_type, identity_authorized_bc_id)

struct IdentityGetResponse {
  std::vector<ShowcaseIdentity> identity_list;
};
QZ_JSON(IdentityGetResponse, identity_list)

Result<core::Answer<IdentityGetResponse>> GetIdentity(const core::Client& c, const IdentityGetRequest& req);

// ---- product get ------------------------------------------------------------------------

struct ProductFilter {
  // QZ_JSON_OMITEMPTY drops an empty item_group_ids list from the encoded filter.
  std::vector<std::string> item_group_ids;
};
QZ_JSON_OMITEMPTY(ProductFilter, item_group_ids)

struct ProductGetRequest {
  // BuildProductGetQuery requires the first three ids; IdentityAuthorizedBcID is optional.
  std::string AdvertiserID, IdentityID, IdentityType, IdentityAuthorizedBcID;
  // Must hold at least one code, such as those returned by the region read.
  std::vector<std::string> RegionCodes;
  std::optional<ProductFilter> Filtering;
  // Page and PageSize default to zero and go through the builder's positive() setter.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct ShowcaseProduct {
  // Prices are kept as strings, alongside currency, as the answer carries them.
  std::string item_group_id, title, product_image_url, min_price, max_price, currency, category, status,
      catalog_id, store_id;
};
QZ_JSON(ShowcaseProduct, item_group_id, title, product_image_url, min_price, max_price, currency, category, status,
        catalog_id, store_id)

struct ProductGetResponse {
  std::vector<ShowcaseProduct> showcase_products;
  // Uses the shared core::PageInfo, not a named alias as search_ad does.
  std::optional<PageInfo> page_info;
};
QZ_JSON(ProductGetResponse, showcase_products, page_info)

Result<core::Query> BuildProductGetQuery(const ProductGetRequest& req);
Result<core::Answer<ProductGetResponse>> GetProduct(const core::Client& c, const ProductGetRequest& req);

// ---- region get -------------------------------------------------------------------------

struct RegionGetRequest {
  // Same identity fields as ProductGetRequest, without regions, filter or paging.
  std::string AdvertiserID, IdentityID, IdentityType, IdentityAuthorizedBcID;
};

struct RegionGetResponse {
  // Plain code strings, the same type as ProductGetRequest::RegionCodes.
  std::vector<std::string> region_codes;
};
QZ_JSON(RegionGetResponse, region_codes)

Result<core::Query> BuildRegionGetQuery(const RegionGetRequest& req);
Result<core::Answer<RegionGetResponse>> GetRegion(const core::Client& c, const RegionGetRequest& req);

}  // namespace qz::api::showcase
