/*
 * Checks an upload request, then sends a local customer file as a form upload with advertiser_id
 * and calculate_type fields. The returned file path is decoded as a FileUploadResponse.
 */
#include "api/dmp/dmp.hpp"
#include "core/upload.hpp"

namespace qz::api::dmp {

Status FileUploadRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  if (FilePath.empty()) return fail("file path is required");
  if (CalculateType.empty()) return fail("calculate_type is required");
  return {};
}

Result<core::Answer<FileUploadResponse>> UploadFile(const core::Client& c, const FileUploadRequest& req) {
  QZ_TRY(req.Validate());
  core::FormFields fields{{"advertiser_id", req.AdvertiserID}, {"calculate_type", req.CalculateType}};
  // The file goes under the form key file, and the signature, which may be empty, under
  // file_signature.
  return core::decodeAnswer<FileUploadResponse>(core::uploadLocalFile(
      c, "/dmp/custom_audience/file/upload/", std::move(fields), "file", req.FilePath,
      core::UploadSignature{"file_signature", req.FileSignature}));
}

}  // namespace qz::api::dmp
