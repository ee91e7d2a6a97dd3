/*
 * Uploads an ad video by one of four types, where an empty type means UPLOAD_BY_FILE.
 * UPLOAD_BY_FILE sends the local file as a multipart form with a video_signature field; the other
 * types post a JSON body naming their source field. eachOption feeds the same optional switches to
 * both builders, as "true"/"false" text in the form and as JSON booleans in the body. The reply
 * holds an array, and UploadVideo keeps its first element.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"
#include "core/upload.hpp"

namespace qz::api::file {

namespace video_upload {

constexpr std::string_view kPath = "/file/video/ad/upload/";

std::string uploadType(const UploadVideoRequest& r) { return r.UploadType.empty() ? "UPLOAD_BY_FILE" : r.UploadType; }

// The optional server-side switches, each only when set.
template <class Add>
void eachOption(const UploadVideoRequest& r, Add add) {
  // A switch set to false is still sent; only unset switches are skipped.
  if (r.IsThirdParty) add("is_third_party", *r.IsThirdParty);
  if (r.FlawDetect) add("flaw_detect", *r.FlawDetect);
  if (r.AutoFixEnabled) add("auto_fix_enabled", *r.AutoFixEnabled);
  if (r.AutoBindEnabled) add("auto_bind_enabled", *r.AutoBindEnabled);
}

core::FormFields buildMultipartFields(const UploadVideoRequest& r) {
  // upload_type can be fixed here because UploadVideo uses this builder only for UPLOAD_BY_FILE.
  core::FormFields fields{{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", r.AdvertiserID}};
  if (!r.FileName.empty()) fields.emplace_back("file_name", r.FileName);
  eachOption(r, [&](const char* key, bool v) { fields.emplace_back(key, v ? "true" : "false"); });
  return fields;
}

std::string buildJSONBody(const UploadVideoRequest& r) {
  const std::string type = uploadType(r);
  json::Node body = json::Node::object();
  body.set("advertiser_id", json::Node::fromString(r.AdvertiserID));
  body.set("upload_type", json::Node::fromString(type));
  if (!r.FileName.empty()) body.set("file_name", json::Node::fromString(r.FileName));
  // After Validate, only the URL, FILE_ID and VIDEO_ID types get here, so the final else serves
  // UPLOAD_BY_VIDEO_ID and sends video_id.
  if (type == "UPLOAD_BY_URL") body.set("video_url", json::Node::fromString(r.VideoURL));
  else if (type == "UPLOAD_BY_FILE_ID") body.set("file_id", json::Node::fromString(r.FileID));
  else body.set("video_id", json::Node::fromString(r.VideoID));
  eachOption(r, [&](const char* key, bool v) { body.set(key, json::Node::fromBool(v)); });
  json::normalizeDeep(body);
  return json::encode(body);
}

}  // namespace video_upload

Status UploadVideoRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  const std::string type = video_upload::uploadType(*this);
  if (!isVideoUploadType(type))
    return fail(gofmt::sprintf(
        "upload_type %q invalid; want UPLOAD_BY_FILE / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID / UPLOAD_BY_VIDEO_ID", type));
  if (type == "UPLOAD_BY_FILE" && VideoFilePath.empty())
    return fail("video_file_path is required when upload_type=UPLOAD_BY_FILE");
  if (type == "UPLOAD_BY_URL" && VideoURL.empty()) return fail("video_url is required when upload_type=UPLOAD_BY_URL");
  if (type == "UPLOAD_BY_FILE_ID" && FileID.empty())
    return fail("file_id is required when upload_type=UPLOAD_BY_FILE_ID");
  if (type == "UPLOAD_BY_VIDEO_ID" && VideoID.empty())
    return fail("video_id is required when upload_type=UPLOAD_BY_VIDEO_ID");
  if (FileName.size() > 100) return fail(gofmt::sprintf("file_name max 100 chars, got %d", FileName.size()));
  return {};
}

Result<core::Answer<UploadVideoResponse>> UploadVideo(const core::Client& c, const UploadVideoRequest& req) {
  QZ_TRY(req.Validate());
  Result<core::Data> call =
      video_upload::uploadType(req) == "UPLOAD_BY_FILE"
          ? core::uploadLocalFile(c, video_upload::kPath, video_upload::buildMultipartFields(req), "video_file", req.VideoFilePath,
                                  core::UploadSignature{"video_signature", req.VideoSignature})
          : c.Post(video_upload::kPath, video_upload::buildJSONBody(req));
  // The data is decoded as a list of responses, not as one object.
  QZ_TRY_ASSIGN(auto list, core::decodeAnswer<std::vector<UploadVideoResponse>>(std::move(call), "decode data array"));
  core::Answer<UploadVideoResponse> out;
  out.raw = std::move(list.raw);
  // An empty array leaves response default-built and still returns success. Elements after the
  // first are dropped, while raw keeps the whole answer.
  if (!list.response.empty()) out.response = std::move(list.response.front());
  return out;
}

}  // namespace qz::api::file
