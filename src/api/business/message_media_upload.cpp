/*
 * Uploads a local file as a multipart form to the media upload endpoint after checking that a
 * business ID and file path are set. The form carries business_id and media_type beside the file,
 * and the answer gives the uploaded media_id.
 */
#include "api/business/messaging.hpp"

#include "core/upload.hpp"

namespace qz::api::business {

Status MediaUploadRequest::Validate() const {
  if (BusinessID.empty()) return fail("business_id is required");
  if (FilePath.empty()) return fail("file path is required");
  return {};
}

Result<core::Answer<MediaUploadResponse>> UploadMedia(const core::Client& c, const MediaUploadRequest& req) {
  QZ_TRY(req.Validate());
  // Only the two text fields are built here; uploadLocalFile adds the file itself under the part
  // name "file".
  core::FormFields fields{{"business_id", req.BusinessID},
                          {"media_type", req.MediaType.empty() ? std::string("IMAGE") : req.MediaType}};
  return core::decodeAnswer<MediaUploadResponse>(core::uploadLocalFile(
      c, "/business/message/media/upload/", std::move(fields), "file", req.FilePath, std::nullopt));
}

}  // namespace qz::api::business
