/*
 * Renames an ad image. UpdateImage posts the request once Validate passes and returns the answer
 * data unexamined.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Status ImageUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (file_name.empty()) return fail("file_name is required");
  if (image_id.empty()) return fail("image_id is required");
  // size() counts bytes, so a name of 40 three-byte UTF-8 characters measures 120 and fails.
  if (file_name.size() > 100) return fail(gofmt::sprintf("file_name max 100 chars, got %d", file_name.size()));
  return {};
}

Result<core::Data> UpdateImage(const core::Client& c, const ImageUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/file/image/ad/update/", json::marshal(req));
}

}  // namespace qz::api::file
