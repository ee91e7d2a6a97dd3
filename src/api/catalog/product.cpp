// Catalog products: asynchronous upload, update and delete tasks, the listing and the
// handling log.
#include "api/catalog/catalog.hpp"

#include "core/body.hpp"
#include "core/require.hpp"

namespace qz::api::catalog {

// feed_log_data wins over feeds_Log_data, and the result is nullptr when neither is set. The
// pointer is valid only while this log lives.
const ProductLogData* ProductFeedLog::Data() const {
  if (feed_log_data) return &*feed_log_data;
  return feeds_Log_data ? &*feeds_Log_data : nullptr;
}

// Uses the same precedence: product_feed_log, then product_feeds_log, otherwise nullptr.
const ProductFeedLog* ProductLogResponse::Log() const {
  if (product_feed_log) return &*product_feed_log;
  return product_feeds_log ? &*product_feeds_log : nullptr;
}

// Returns a copy of the first text that is neither empty nor the literal "<nil>". For {"",
// "<nil>", "42"} it returns "42"; when no text passes, the result is an empty string.
std::string firstNonEmpty(std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts)
    if (!t.empty() && t != "<nil>") return std::string(t);
  return {};
}

// Only the two ids are needed; no product id is checked.
Status ProductDeleteRequest::Validate() const { return core::requireAll({{"bc_id", bc_id}, {"catalog_id", catalog_id}}); }

// The three body checks differ only in the required-field list each one passes to
// validateBodyHasFields.
Status ValidateProductFileBody(std::string_view body) {
  return body::validateBodyHasFields(body, productFileRequiredFields);
}
Status ValidateProductUploadBody(std::string_view body) {
  return body::validateBodyHasFields(body, productUploadRequiredFields);
}
Status ValidateProductUpdateBody(std::string_view body) {
  return body::validateBodyHasFields(body, productUpdateRequiredFields);
}

// The raw body is checked and then posted unchanged, so a body missing a required field never
// reaches the client.
Result<core::Answer<ProductFileSummary>> UploadProductsFile(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateProductFileBody(body));
  return core::decodeAnswer<ProductFileSummary>(c.Post("/catalog/product/file/", body));
}

Result<core::Answer<ProductUploadSummary>> UploadProducts(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateProductUploadBody(body));
  return core::decodeAnswer<ProductUploadSummary>(c.Post("/catalog/product/upload/", body));
}

Result<core::Answer<ProductUpdateSummary>> UpdateProducts(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateProductUpdateBody(body));
  return core::decodeAnswer<ProductUpdateSummary>(c.Post("/catalog/product/update/", body));
}

// Validate runs before json::tryMarshal, so an empty bc_id or catalog_id stops the call before any
// post.
Result<core::Answer<ProductDeleteResponse>> DeleteProduct(const core::Client& c, const ProductDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<ProductDeleteResponse>(c.Post("/catalog/product/delete/", json::tryMarshal(req)));
}

// Kept apart from GetProducts so the query can be built and checked without a client. It fails
// when bc_id or catalog_id is empty.
Result<core::Query> BuildProductGetQuery(const ProductGetRequest& req) {
  QZ_TRY(core::requireAll({{"bc_id", req.BcID}, {"catalog_id", req.CatalogID}}));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("catalog_id", req.CatalogID).positive("page", req.Page);
  q.positive("page_size", req.PageSize);
  q.list("product_ids", req.ProductIDs).list("sku_ids", req.SkuIDs).list("product_set_ids", req.ProductSetIDs);
  // Order and Conditions are optional records and are added only when present.
  if (req.Order) q.record("order", *req.Order);
  if (req.Conditions) q.record("conditions", *req.Conditions);
  return q.take();
}

Result<core::Answer<ProductGetResponse>> GetProducts(const core::Client& c, const ProductGetRequest& req) {
  // A failed build returns its error before any request is made.
  QZ_TRY_ASSIGN(auto query, BuildProductGetQuery(req));
  return core::decodeAnswer<ProductGetResponse>(c.Get("/catalog/product/get/", query));
}

Result<core::Query> BuildProductLogQuery(std::string_view bcID, std::string_view catalogID, std::string_view feedLogID,
                                         std::string_view language) {
  // feed_log_id is required along with the two ids. language is optional and goes through text().
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}, {"feed_log_id", feedLogID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("catalog_id", catalogID).set("feed_log_id", feedLogID).text("language", language);
  return q.take();
}

Result<core::Answer<ProductLogResponse>> GetProductLog(const core::Client& c, std::string_view bcID,
                                                       std::string_view catalogID, std::string_view feedLogID,
                                                       std::string_view language) {
  QZ_TRY_ASSIGN(auto query, BuildProductLogQuery(bcID, catalogID, feedLogID, language));
  return core::decodeAnswer<ProductLogResponse>(c.Get("/catalog/product/log/", query));
}

}  // namespace qz::api::catalog
