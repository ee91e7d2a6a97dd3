/*
 * Checks that bc_id and image_file_path are set, then uploads the local file as the "image_file"
 * part to /bc/image/upload/ with bc_id as a form field, and decodes the reply.
 */
#include "api/bc/bc.hpp"
#include "core/upload.hpp"

namespace qz::api::bc {

Status ImageUploadRequest::Validate() const {
  if (BcID.empty()) return fail("bc_id is required");
  if (ImageFilePath.empty()) return fail("image_file_path is required");
  return {};
}

Result<core::Answer<ImageUploadResponse>> UploadImage(const core::Client& c, const ImageUploadRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<ImageUploadResponse>(
      core::uploadLocalFile(c, "/bc/image/upload/", {{"bc_id", req.BcID}}, "image_file", req.ImageFilePath, std::nullopt));
}

}  // namespace qz::api::bc
