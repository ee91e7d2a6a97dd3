/*
 * Defines 'file music upload', which either uploads a music file (from a local path or a file_id)
 * or, with --material-action, adds or removes existing music in the Carousel Liked and History
 * lists. call copies every flag into one UploadMusicRequest and leaves mode selection to
 * api::file::UploadMusic. human prints only the response fields that are set.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace music_upload {

// The help text says the two Carousel scenes need --upload-type or --material-action; nothing here
// enforces that.
constexpr cli::Flag kMusicScene{.name = "music-scene", .usage = "CREATIVE_ASSET (default) / CAROUSEL_ADS / CATALOG_CAROUSEL"};
// Per the help text, UPLOAD_BY_FILE is the default only for CREATIVE_ASSET.
constexpr cli::Flag kUploadType{.name = "upload-type", .usage = "UPLOAD_BY_FILE (default) / UPLOAD_BY_FILE_ID"};
// When set, the request is a list action on --material-id rather than an upload, per the help
// text.
constexpr cli::Flag kMaterialAction{.name = "material-action", .usage = "ADD_TO_LIKED / ADD_TO_HISTORY / REMOVE_FROM_LIKED"};
constexpr cli::Flag kMusicFile{.name = "music-file", .usage = "Local path (UPLOAD_BY_FILE)"};
constexpr cli::Flag kMusicSignature{.name = "music-signature", .usage = "MD5 of file (UPLOAD_BY_FILE; auto-computed when empty)"};
constexpr cli::Flag kFileName{.name = "file-name", .usage = "Music name (1-100 chars)"};
constexpr cli::Flag kFileID{.name = "file-id", .usage = "file_id from /file/upload/ (UPLOAD_BY_FILE_ID)"};
// Its usage makes it required together with --material-action, though the flag itself is not
// marked required.
constexpr cli::Flag kMaterialID{.name = "material-id", .usage = "Existing material_id (required when --material-action is set)"};
constexpr const cli::Flag* kFlags[] = {&kMusicScene, &kUploadType, &kMaterialAction, &kMusicFile,
                                       &kMusicSignature, &kFileName, &kFileID, &kMaterialID};

constexpr std::string_view kLong = R"(Upload a music file, or add / remove existing music in the Liked and History
lists of Carousel ads.

Music scenes (--music-scene):
  CREATIVE_ASSET (default)  music for the creative tools
  CAROUSEL_ADS              the non-shopping Carousel format
  CATALOG_CAROUSEL          the shopping Carousel format
  The two Carousel scenes need --upload-type or --material-action.

Upload modes (--upload-type):
  UPLOAD_BY_FILE     default for CREATIVE_ASSET: a local file sent as multipart
                     (--music-file); the MD5 signature is computed when empty
  UPLOAD_BY_FILE_ID  a file uploaded before (--file-id)

List actions (--material-action, Carousel scenes only; need --material-id of an
existing piece of music):
  ADD_TO_LIKED       add to the Liked list (at most 1000)
  ADD_TO_HISTORY     add to the History list
  REMOVE_FROM_LIKED  remove from the Liked list

Carousel music must be MP3, at most 10 MB.

Examples:
  qzcli file music upload --music-file=./track.mp3 --file-name=track-$(date +%s)
  qzcli file music upload --music-scene=CAROUSEL_ADS --upload-type=UPLOAD_BY_FILE --music-file=./track.mp3
  qzcli file music upload --music-scene=CAROUSEL_ADS --material-action=ADD_TO_LIKED --material-id=<MATERIAL_ID>)";

// No cross-flag checks: upload and list-action fields may all be filled at once and are passed
// along together.
Result<core::Answer<api::file::UploadMusicResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Every flag goes in even when empty, so a list action still carries blank file fields.
  api::file::UploadMusicRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .MusicScene = ctx.str(kMusicScene),
      .UploadType = ctx.str(kUploadType),
      .MaterialAction = ctx.str(kMaterialAction),
      .MusicFilePath = ctx.str(kMusicFile),
      .MusicSignature = ctx.str(kMusicSignature),
      .FileName = ctx.str(kFileName),
      .FileID = ctx.str(kFileID),
      .MaterialID = ctx.str(kMaterialID),
  };
  return api::file::UploadMusic(s.client, req);
}

// Each line appears only for a non-empty field, so a list action with a sparse response may print
// little or nothing.
Status human(const api::file::UploadMusicResponse& m) {
  // music_id decides whether the id line is printed, so material_id is shown only alongside it.
  if (!m.music_id.empty()) gofmt::outf("music_id=%s  material_id=%s\n", m.music_id, m.material_id);
  if (!m.file_name.empty()) gofmt::outf("file_name=%s\n", m.file_name);
  if (!m.sources.empty()) gofmt::outf("sources=%v\n", m.sources);
  if (!m.url.empty()) gofmt::outf("url=%s\n", m.url);
  // duration also gates the style line, so a duration of 0 hides style. For example, 31.46 prints
  // duration=31.5s.
  if (m.duration > 0) gofmt::outf("duration=%.1fs  style=%s\n", m.duration, m.style);
  if (!m.author.empty()) gofmt::outf("author=%s\n", m.author);
  if (!m.cover_url.empty()) gofmt::outf("cover_url=%s\n", m.cover_url);
  if (!m.copyright.empty()) gofmt::outf("copyright=%s\n", m.copyright);
  return {};
}

}  // namespace music_upload

QZ_COMMAND(musicUploadCmd, {
    .use = "upload",
    .short_help = "Upload music or manage Carousel Ads music lists (POST /file/music/upload/)",
    .long_help = music_upload::kLong,
    .flags = music_upload::kFlags,
    .run = cli::Answered<music_upload::call, music_upload::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
