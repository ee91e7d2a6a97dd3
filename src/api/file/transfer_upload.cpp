/*
 * Sends a local file to an existing upload session as a multipart form with its signature. Before
 * anything is sent, Validate needs an advertiser id, an upload id, a file path and an offset of
 * zero or more.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"
#include "core/upload.hpp"

namespace qz::api::file {

Status TransferUploadRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  if (UploadID.empty()) return fail("upload_id is required");
  if (FilePath.empty()) return fail("file path is required");
  if (StartOffset < 0) return fail(gofmt::sprintf("start_offset must be ≥0, got %d", StartOffset));
  return {};
}

Result<core::Answer<TransferUploadResponse>> TransferUpload(const core::Client& c, const TransferUploadRequest& req) {
  QZ_TRY(req.Validate());
  // start_offset travels as decimal text, so 0 becomes "0".
  core::FormFields fields{{"advertiser_id", req.AdvertiserID},
                         {"upload_id", req.UploadID},
                         {"start_offset", std::to_string(req.StartOffset)}};
  return core::decodeAnswer<TransferUploadResponse>(core::uploadLocalFile(
      c, "/file/transfer/upload/", std::move(fields), "file", req.FilePath,
      core::UploadSignature{"signature", req.Signature}));
}

}  // namespace qz::api::file
