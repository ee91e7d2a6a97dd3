/*
 * Opens an upload session by posting the whole request as JSON. Validate must first find an
 * advertiser id, a positive byte size, a content type and a name of at most 100 bytes.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Status StartUploadRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (size <= 0) return fail("size is required (bytes)");
  if (content_type.empty()) return fail("content_type is required (image / video / music)");
  if (name.size() > 100) return fail(gofmt::sprintf("name max 100 chars, got %d", name.size()));
  return {};
}

Result<core::Answer<StartUploadResponse>> StartUpload(const core::Client& c, const StartUploadRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<StartUploadResponse>(c.Post("/file/start/upload/", json::marshal(req)));
}

}  // namespace qz::api::file
