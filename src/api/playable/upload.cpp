/*
 * Uploads a playable package to /playable/upload/ in one of two ways: as a local file in a
 * multipart form, or by an already uploaded file id in a JSON body. uploadType resolves an empty
 * UploadType to UPLOAD_BY_FILE. Validate and Upload both use it, so they always agree on the
 * branch.
 */
#include "api/playable/playable.hpp"
#include "core/gofmt.hpp"
#include "core/upload.hpp"

namespace qz::api::playable {

namespace upload {
constexpr std::string_view kPath = "/playable/upload/";
std::string uploadType(const UploadRequest& r) { return r.UploadType.empty() ? "UPLOAD_BY_FILE" : r.UploadType; }
}  // namespace upload

Status UploadRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  const std::string type = upload::uploadType(*this);
  if (type == "UPLOAD_BY_FILE") {
    if (PlayablePackage.empty())
      return fail("playable_package (local ZIP path) is required when upload_type=UPLOAD_BY_FILE");
  } else if (type == "UPLOAD_BY_FILE_ID") {
    if (FileID.empty()) return fail("file_id is required when upload_type=UPLOAD_BY_FILE_ID");
  } else {
    // Any other type, for example "ZIP", is rejected here, which is why Upload's JSON branch can
    // write UPLOAD_BY_FILE_ID as a constant.
    return fail(gofmt::sprintf("upload_type %q invalid; want UPLOAD_BY_FILE / UPLOAD_BY_FILE_ID", type));
  }
  return {};
}

Result<core::Answer<UploadResponse>> Upload(const core::Client& c, const UploadRequest& req) {
  QZ_TRY(req.Validate());
  if (upload::uploadType(req) == "UPLOAD_BY_FILE") {
    // The file branch sends only upload_type and advertiser_id as form fields; FileID is not sent.
    core::FormFields fields{{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", req.AdvertiserID}};
    return core::decodeAnswer<UploadResponse>(
        core::uploadLocalFile(c, upload::kPath, std::move(fields), "playable_package", req.PlayablePackage, std::nullopt));
  }
  json::Node body = json::Node::object();
  body.set("advertiser_id", json::Node::fromString(req.AdvertiserID));
  body.set("upload_type", json::Node::fromString("UPLOAD_BY_FILE_ID"));
  body.set("file_id", json::Node::fromString(req.FileID));
  json::normalizeDeep(body);
  return core::decodeAnswer<UploadResponse>(c.Post(upload::kPath, json::encode(body)));
}

}  // namespace qz::api::playable
