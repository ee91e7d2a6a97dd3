// Product sets: by conditions (create, update), by an uploaded CSV of SKU ids, listing,
// their products and deletion.
#include "api/catalog/catalog.hpp"

#include "core/body.hpp"
#include "core/require.hpp"
#include "core/upload.hpp"

namespace qz::api::catalog {

// product_set_ids must be given with both ids before DeleteProductSets posts.
Status SetDeleteRequest::Validate() const {
  return core::requireAll({{"bc_id", bc_id}, {"catalog_id", catalog_id}, {"product_set_ids", product_set_ids}});
}

// FilePath is required under the label "file path". UploadSet, however, puts no path in its form
// fields; the file content comes from its LocalFile argument.
Status SetUploadRequest::Validate() const {
  return core::requireAll({{"bc_id", BcID},
                           {"catalog_id", CatalogID},
                           {"product_set_name", ProductSetName},
                           {"file path", FilePath},
                           {"file_signature", FileSignature}});
}

// The create and update checks differ only in the required-field list they pass.
Status ValidateSetCreateBody(std::string_view body) { return body::validateBodyHasFields(body, setCreateRequiredFields); }
Status ValidateSetUpdateBody(std::string_view body) { return body::validateBodyHasFields(body, setUpdateRequiredFields); }

// The body is posted as given once it carries every field in setCreateRequiredFields. UpdateSet
// does the same with setUpdateRequiredFields.
Result<core::Answer<SetCreateSummary>> CreateSet(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateSetCreateBody(body));
  return core::decodeAnswer<SetCreateSummary>(c.Post("/catalog/set/create/", body));
}

Result<core::Answer<SetUpdateSummary>> UpdateSet(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateSetUpdateBody(body));
  return core::decodeAnswer<SetUpdateSummary>(c.Post("/catalog/set/update/", body));
}

Result<core::Answer<SetDeleteResponse>> DeleteProductSets(const core::Client& c, const SetDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<SetDeleteResponse>(c.Post("/catalog/set/delete/", json::tryMarshal(req)));
}

Result<core::Query> BuildSetGetQuery(std::string_view bcID, std::string_view catalogID, std::string_view setID,
                                     std::optional<bool> returnProductCount) {
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}}));
  core::QueryBuilder q;
  // setID is not required here, unlike in BuildSetProductGetQuery, and goes through text().
  q.set("bc_id", bcID).set("catalog_id", catalogID).text("product_set_id", setID);
  // nullopt leaves return_product_count out entirely, while an explicit false is still passed to
  // boolean().
  if (returnProductCount) q.boolean("return_product_count", *returnProductCount);
  return q.take();
}

Result<core::Answer<SetGetResponse>> GetSets(const core::Client& c, std::string_view bcID, std::string_view catalogID,
                                             std::string_view setID, std::optional<bool> returnProductCount) {
  QZ_TRY_ASSIGN(auto query, BuildSetGetQuery(bcID, catalogID, setID, returnProductCount));
  return core::decodeAnswer<SetGetResponse>(c.Get("/catalog/set/get/", query));
}

Result<core::Query> BuildSetProductGetQuery(std::string_view bcID, std::string_view catalogID,
                                            std::string_view setID, int64_t page, int64_t pageSize) {
  // A set's products need product_set_id, so all three ids are checked and written with set().
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}, {"product_set_id", setID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("catalog_id", catalogID).set("product_set_id", setID);
  q.positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<SetProductGetResponse>> GetSetProducts(const core::Client& c, std::string_view bcID,
                                                           std::string_view catalogID, std::string_view setID,
                                                           int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildSetProductGetQuery(bcID, catalogID, setID, page, pageSize));
  return core::decodeAnswer<SetProductGetResponse>(c.Get("/catalog/set/product/get/", query));
}

// Yields the file's MD5 from LocalFile::md5, with any error it returns. Callers place the result
// in SetUploadRequest::FileSignature before calling UploadSet.
Result<std::string> ComputeFileSignature(core::LocalFile& file) { return file.md5("open file", "read file"); }

// The signature was worked out before the dry run: every field is sent as it is.
Result<core::Answer<SetUploadResponse>> UploadSet(const core::Client& c, const SetUploadRequest& req,
                                                  core::LocalFile& file) {
  QZ_TRY(req.Validate());
  // Only these four texts become form fields; FilePath is checked by Validate but not sent.
  core::FormFields fields{{"bc_id", req.BcID},
                          {"catalog_id", req.CatalogID},
                          {"product_set_name", req.ProductSetName},
                          {"file_signature", req.FileSignature}};
  // fields is moved into the upload call and is not read afterwards.
  return core::decodeAnswer<SetUploadResponse>(core::uploadLocalFile(c, "/catalog/set/upload/", std::move(fields), "file",
                                                                     file, std::nullopt, "file"));
}

}  // namespace qz::api::catalog
