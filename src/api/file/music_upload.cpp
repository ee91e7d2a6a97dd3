/*
 * Uploads music over one of two paths, chosen in UploadMusic. A material action or an
 * UPLOAD_BY_FILE_ID type posts a JSON body; anything else sends the local file as a multipart form
 * with a music_signature field. Validate runs first, and its branches follow the same split, so
 * each path finds the fields it needs.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"
#include "core/upload.hpp"

namespace qz::api::file {

namespace music_upload {

constexpr std::string_view kPath = "/file/music/upload/";

std::string buildJSONBody(const UploadMusicRequest& r) {
  json::Node body = json::Node::object();
  body.set("advertiser_id", json::Node::fromString(r.AdvertiserID));
  // The pairs point into r; only non-empty values become keys, so for example an unset MaterialID
  // is left out of the body.
  const std::pair<const char*, const std::string*> optional[] = {
      {"music_scene", &r.MusicScene}, {"upload_type", &r.UploadType}, {"material_action", &r.MaterialAction},
      {"file_name", &r.FileName},     {"file_id", &r.FileID},         {"material_id", &r.MaterialID},
  };
  for (const auto& [key, value] : optional)
    if (!value->empty()) body.set(key, json::Node::fromString(*value));
  json::normalizeDeep(body);
  return json::encode(body);
}

core::FormFields buildMultipartFields(const UploadMusicRequest& r) {
  // The form carries at most four keys. file_id, material_action and material_id never go on this
  // path, which is taken only when there is no material action and the type is not
  // UPLOAD_BY_FILE_ID.
  core::FormFields fields{{"advertiser_id", r.AdvertiserID}};
  if (!r.MusicScene.empty()) fields.emplace_back("music_scene", r.MusicScene);
  if (!r.UploadType.empty()) fields.emplace_back("upload_type", r.UploadType);
  if (!r.FileName.empty()) fields.emplace_back("file_name", r.FileName);
  return fields;
}

}  // namespace music_upload

Status UploadMusicRequest::Validate() const {
  if (AdvertiserID.empty()) return fail("advertiser_id is required");
  // Example: UploadType "UPLOAD_BY_URL" with no MaterialAction falls to the else branch and still
  // needs MusicFilePath. With MaterialAction set, only MaterialID is checked, whatever UploadType
  // holds.
  if (MaterialAction.empty()) {
    if (UploadType == "UPLOAD_BY_FILE_ID") {
      if (FileID.empty()) return fail("file_id is required when upload_type=UPLOAD_BY_FILE_ID");
    } else if (MusicFilePath.empty()) {
      return fail("music_file path is required when upload_type=UPLOAD_BY_FILE (or unset)");
    }
  } else if (MaterialID.empty()) {
    return fail("material_id is required when material_action is set");
  }
  // size() counts bytes, so a name of 101 bytes fails even if those bytes form fewer characters.
  if (FileName.size() > 100) return fail(gofmt::sprintf("file_name max 100 chars, got %d", FileName.size()));
  return {};
}

Result<core::Answer<UploadMusicResponse>> UploadMusic(const core::Client& c, const UploadMusicRequest& req) {
  QZ_TRY(req.Validate());
  if (!req.MaterialAction.empty() || req.UploadType == "UPLOAD_BY_FILE_ID")
    return core::decodeAnswer<UploadMusicResponse>(c.Post(music_upload::kPath, music_upload::buildJSONBody(req)));
  return core::decodeAnswer<UploadMusicResponse>(
      core::uploadLocalFile(c, music_upload::kPath, music_upload::buildMultipartFields(req), "music_file", req.MusicFilePath,
                            core::UploadSignature{"music_signature", req.MusicSignature}));
}

}  // namespace qz::api::file
