/*
 * Uploads one ad image in one of three ways. Validate fills an empty upload type with
 * UPLOAD_BY_FILE, rejects unknown types, requires the matching source field and caps the file name
 * at 100 bytes. UploadImage then sends a multipart form with the local file and its signature for
 * UPLOAD_BY_FILE. For the URL and file-ID types it sends a JSON body.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"
#include "core/upload.hpp"

namespace qz::api::file {

namespace image_upload {
constexpr std::string_view kPath = "/file/image/ad/upload/";
}  // namespace image_upload

Status ImageUploadRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  const std::string type = UploadType.empty() ? "UPLOAD_BY_FILE" : UploadType;
  if (!isImageUploadType(type))
    return fail(gofmt::sprintf("upload_type %q invalid; want UPLOAD_BY_FILE / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID", type));
  if (type == "UPLOAD_BY_FILE" && ImageFilePath.empty())
    return fail("image file path is required when upload_type=UPLOAD_BY_FILE");
  if (type == "UPLOAD_BY_URL" && ImageURL.empty()) return fail("image_url is required when upload_type=UPLOAD_BY_URL");
  if (type == "UPLOAD_BY_FILE_ID" && FileID.empty())
    return fail("file_id is required when upload_type=UPLOAD_BY_FILE_ID");
  if (FileName.size() > 100) return fail(gofmt::sprintf("file_name max 100 chars, got %d", FileName.size()));
  return {};
}

Result<core::Answer<ImageUploadResponse>> UploadImage(const core::Client& c, const ImageUploadRequest& req) {
  QZ_TRY(req.Validate());
  // This must use the same default as Validate; otherwise a request checked as UPLOAD_BY_FILE
  // could be sent down the JSON path.
  const std::string type = req.UploadType.empty() ? "UPLOAD_BY_FILE" : req.UploadType;
  if (type == "UPLOAD_BY_FILE") {
    core::FormFields fields{{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", req.AdvertiserID}};
    if (!req.FileName.empty()) fields.emplace_back("file_name", req.FileName);
    return core::decodeAnswer<ImageUploadResponse>(core::uploadLocalFile(
        c, image_upload::kPath, std::move(fields), "image_file", req.ImageFilePath,
        core::UploadSignature{"image_signature", req.ImageSignature}));
  }
  json::Node body = json::Node::object();
  body.set("advertiser_id", json::Node::fromString(req.AdvertiserID));
  body.set("upload_type", json::Node::fromString(type));
  // Validate admits only three types and the file type has already returned above, so the else
  // branch is UPLOAD_BY_FILE_ID with a non-empty file_id.
  if (type == "UPLOAD_BY_URL") body.set("image_url", json::Node::fromString(req.ImageURL));
  else body.set("file_id", json::Node::fromString(req.FileID));
  if (!req.FileName.empty()) body.set("file_name", json::Node::fromString(req.FileName));
  json::normalizeDeep(body);
  return core::decodeAnswer<ImageUploadResponse>(c.Post(image_upload::kPath, json::encode(body)));
}

}  // namespace qz::api::file
