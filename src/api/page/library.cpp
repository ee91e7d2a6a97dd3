// Business Center form libraries: the list, and the move of an ad account's leads into one.
#include "api/page/page.hpp"

#include "core/body.hpp"

namespace qz::api::page {

// Checks the request's marshalled JSON rather than its members. Both keys are always written,
// because neither is marked kOmitEmpty, so an empty value is what the check catches.
Status LibraryTransferRequest::Validate() const {
  return body::validateBodyHasFields(json::marshal(*this), {"advertiser_id", "bc_id"});
}

// No key is required here; page and page_size are the only query inputs.
Result<core::Query> BuildLibraryGetQuery(const LibraryGetRequest& req) {
  core::QueryBuilder q;
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<LibraryGetResponse>> GetLibrary(const core::Client& c, const LibraryGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildLibraryGetQuery(req));
  return core::decodeAnswer<LibraryGetResponse>(c.Get("/page/library/get/", query));
}

// request_id goes into the body only when it is non-empty, as its JSON key is marked kOmitEmpty.
Result<core::Answer<LibraryTransferResponse>> TransferLibrary(const core::Client& c, const LibraryTransferRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<LibraryTransferResponse>(c.Post("/page/library/transfer/", json::tryMarshal(req)));
}

}  // namespace qz::api::page
