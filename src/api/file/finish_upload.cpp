/*
 * Closes a chunked upload. Validate requires advertiser_id and upload_id, and FinishUpload posts
 * the marshalled request and decodes the file ID, name, time and size.
 */
#include "api/file/file.hpp"

namespace qz::api::file {

Status FinishUploadRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (upload_id.empty()) return fail("upload_id is required");
  return {};
}

Result<core::Answer<FinishUploadResponse>> FinishUpload(const core::Client& c, const FinishUploadRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<FinishUploadResponse>(c.Post("/file/finish/upload/", json::marshal(req)));
}

}  // namespace qz::api::file
