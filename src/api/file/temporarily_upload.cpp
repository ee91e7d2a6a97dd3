/*
 * Uploads content for temporary use, either from a local file or from a URL. uploadType maps an
 * empty UploadType to FILE, and both Validate and TemporarilyUpload go through it, so they agree
 * on the path. FILE sends a multipart form with the file under "file" and a signature field; URL
 * posts a JSON body.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"
#include "core/upload.hpp"

namespace qz::api::file {

namespace temporarily_upload {
constexpr std::string_view kPath = "/file/temporarily/upload/";
// Any non-empty value is returned unchanged, so a lowercase "url" fails validation instead of
// being accepted.
std::string uploadType(const TemporarilyUploadRequest& r) { return r.UploadType.empty() ? "FILE" : r.UploadType; }
}  // namespace temporarily_upload

Status TemporarilyUploadRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  if (ContentType.empty()) return fail("content_type is required (image / music / video / playable)");
  const std::string type = temporarily_upload::uploadType(*this);
  if (type != "FILE" && type != "URL") return fail(gofmt::sprintf("unsupported upload_type %q", type));
  if (type == "URL" && URL.empty()) return fail("url is required when upload_type=URL");
  if (type == "FILE" && FilePath.empty()) return fail("file path is required when upload_type=FILE");
  if (Name.size() > 100) return fail(gofmt::sprintf("name max 100 chars, got %d", Name.size()));
  return {};
}

Result<core::Answer<TemporarilyUploadResponse>> TemporarilyUpload(const core::Client& c,
                                                                  const TemporarilyUploadRequest& req) {
  QZ_TRY(req.Validate());
  if (temporarily_upload::uploadType(req) == "FILE") {
    // upload_type is written as the literal FILE, which also covers requests that left UploadType
    // empty.
    core::FormFields fields{
        {"upload_type", "FILE"}, {"advertiser_id", req.AdvertiserID}, {"content_type", req.ContentType}};
    if (!req.Name.empty()) fields.emplace_back("name", req.Name);
    return core::decodeAnswer<TemporarilyUploadResponse>(core::uploadLocalFile(
        c, temporarily_upload::kPath, std::move(fields), "file", req.FilePath, core::UploadSignature{"signature", req.Signature}));
  }
  // Only URL reaches here: Validate admits just FILE or URL, and FILE has already returned above.
  json::Node body = json::Node::object();
  body.set("advertiser_id", json::Node::fromString(req.AdvertiserID));
  body.set("upload_type", json::Node::fromString("URL"));
  body.set("content_type", json::Node::fromString(req.ContentType));
  body.set("url", json::Node::fromString(req.URL));
  if (!req.Name.empty()) body.set("name", json::Node::fromString(req.Name));
  json::normalizeDeep(body);
  return core::decodeAnswer<TemporarilyUploadResponse>(c.Post(temporarily_upload::kPath, json::encode(body)));
}

}  // namespace qz::api::file
