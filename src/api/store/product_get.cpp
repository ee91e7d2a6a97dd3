/*
 * Lists the products of one store. BuildProductGetQuery rejects a request without bc_id or
 * store_id, then adds the advertiser id, filter, sorting and paging to the query. ProductGet sends
 * that query as a GET to /store/product/get/ and decodes ProductGetResponse.
 */
#include "api/store/store.hpp"

namespace qz::api::store {

// True only when all three filter fields are empty; a filter holding just a product_name gives
// false.
bool productFilterEmpty(const ProductFilter& f) {
  return f.item_group_ids.empty() && f.ad_creation_eligible.empty() && f.product_name.empty();
}

Result<core::Query> BuildProductGetQuery(const ProductGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.StoreID.empty()) return fail("store_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("store_id", req.StoreID).text("advertiser_id", req.AdvertiserID);
  q.filtering("filtering", req.Filtering);
  q.text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ProductGetResponse>> ProductGet(const core::Client& c, const ProductGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildProductGetQuery(req));
  return core::decodeAnswer<ProductGetResponse>(c.Get("/store/product/get/", query));
}

}  // namespace qz::api::store
