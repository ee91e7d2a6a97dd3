// A catalog's product issues, read at once or prepared as a CSV by an async task.
#include "api/diagnostic/diagnostic.hpp"
#include "core/require.hpp"

namespace qz::api::diagnostic {

Result<core::Query> BuildCatalogGetQuery(const CatalogGetRequest& req) {
  // Both IDs must be non-empty; if either is empty, requireAll's failure is returned and no query
  // is built.
  QZ_TRY(core::requireAll({{"catalog_id", req.CatalogID}, {"bc_id", req.BcID}}));
  core::QueryBuilder q;
  q.set("catalog_id", req.CatalogID).set("bc_id", req.BcID).text("feed_id", req.FeedID);
  // Filtering is a std::optional<CatalogGetFilter>, and its JSON form leaves out an empty
  // issue_level or issue_category.
  q.filtering("filtering", req.Filtering);
  // Language and paging are optional and are not checked here.
  q.text("lang", req.Lang).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<CatalogGetResponse>> GetCatalog(const core::Client& c, const CatalogGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCatalogGetQuery(req));
  return core::decodeAnswer<CatalogGetResponse>(c.Get("/diagnostic/catalog/", query));
}

Result<core::Answer<ProductTaskCreateResponse>> CreateProductTask(const core::Client& c,
                                                                  const ProductTaskCreateRequest& req) {
  // There is no Validate method, so the check is done inline. The JSON body always carries
  // catalog_id and bc_id and leaves out feed_id, lang and issue_id when they are empty.
  QZ_TRY(core::requireAll({{"catalog_id", req.catalog_id}, {"bc_id", req.bc_id}}));
  return core::decodeAnswer<ProductTaskCreateResponse>(
      c.Post("/diagnostic/catalog/product/task/create/", json::tryMarshal(req)));
}

Result<core::Query> BuildProductTaskGetQuery(const ProductTaskGetRequest& req) {
  // task_id comes from a CreateProductTask answer, and catalog_id and bc_id are required again
  // alongside it.
  QZ_TRY(core::requireAll({{"catalog_id", req.CatalogID}, {"bc_id", req.BcID}, {"task_id", req.TaskID}}));
  core::QueryBuilder q;
  q.set("catalog_id", req.CatalogID).set("bc_id", req.BcID).set("task_id", req.TaskID);
  return q.take();
}

Result<core::Answer<ProductTaskGetResponse>> GetProductTask(const core::Client& c, const ProductTaskGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildProductTaskGetQuery(req));
  // The answer carries the task status and the download URL of the CSV.
  return core::decodeAnswer<ProductTaskGetResponse>(c.Get("/diagnostic/catalog/product/task/get/", query));
}

}  // namespace qz::api::diagnostic
