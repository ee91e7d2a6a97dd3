/*
 * Defines the ad-library video upload command. call copies the session's advertiser and every
 * string flag into one UploadVideoRequest, whatever the upload type. It wraps the four boolean
 * flags with given and sends the request with UploadVideo. human then handles three response
 * shapes in turn: a triggered fix; a record with no video id, which becomes an error; and a normal
 * record whose optional parts are printed only when present.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace video_upload {

using cli::FlagKind;

constexpr cli::Flag kUploadType{.name = "upload-type", .usage = "UPLOAD_BY_FILE (default) / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID / UPLOAD_BY_VIDEO_ID"};
constexpr cli::Flag kFileName{.name = "file-name", .usage = "Video name (1-100 chars, unique per advertiser)"};
constexpr cli::Flag kVideoFile{.name = "video-file", .usage = "Local path (UPLOAD_BY_FILE)"};
constexpr cli::Flag kVideoSignature{.name = "video-signature", .usage = "MD5 of file (UPLOAD_BY_FILE; auto-computed when empty)"};
constexpr cli::Flag kVideoURL{.name = "video-url", .usage = "Public video URL (UPLOAD_BY_URL)"};
constexpr cli::Flag kFileID{.name = "file-id", .usage = "file_id from /file/upload/ (UPLOAD_BY_FILE_ID)"};
constexpr cli::Flag kVideoID{.name = "video-id", .usage = "Existing video_id (UPLOAD_BY_VIDEO_ID; idempotent)"};
constexpr cli::Flag kIsThirdParty{.name = "is-third-party", .kind = FlagKind::Bool, .usage = "Tag as third-party video"};
constexpr cli::Flag kFlawDetect{.name = "flaw-detect", .kind = FlagKind::Bool, .usage = "Detect potential issues server-side (default false)"};
constexpr cli::Flag kAutoFixEnabled{.name = "auto-fix-enabled", .kind = FlagKind::Bool, .usage = "Auto-fix LOW_RESOLUTION / ILLEGAL_VIDEO_SIZE"};
// Each of these three booleans is sent on its own; nothing here makes auto-bind depend on
// flaw-detect or auto-fix being set.
constexpr cli::Flag kAutoBindEnabled{.name = "auto-bind-enabled", .kind = FlagKind::Bool, .usage = "Auto-bind fixed video into library (needs flaw-detect + auto-fix-enabled)"};
constexpr const cli::Flag* kFlags[] = {&kUploadType, &kFileName,     &kVideoFile,  &kVideoSignature,
                                       &kVideoURL,   &kFileID,       &kVideoID,    &kIsThirdParty,
                                       &kFlawDetect, &kAutoFixEnabled, &kAutoBindEnabled};

constexpr std::string_view kLong = R"(Upload a video to the advertiser's ad material library and get the video_id
that ad creation needs.

Four modes (--upload-type):
  UPLOAD_BY_FILE (default)  a local file sent as multipart (--video-file); the MD5
                            signature (--video-signature) is computed when empty
  UPLOAD_BY_URL             a public URL (--video-url), sent as JSON; Quazel checks the
                            content type and, when present, the content MD5
  UPLOAD_BY_FILE_ID         a file_id from an earlier temporary or chunked upload
  UPLOAD_BY_VIDEO_ID        an existing video_id (--video-id)

Only UPLOAD_BY_VIDEO_ID is idempotent: the other three modes create a new video_id on
every call, even for the same content.

Optional server-side checks:
  --flaw-detect         detect potential issues with the video
  --auto-fix-enabled    fix LOW_RESOLUTION (to 720p) and ILLEGAL_VIDEO_SIZE (to 1:1,
                        9:16 or 16:9); other issue types are only flagged
  --auto-bind-enabled   add the fixed video to the library (meaningful only with both
                        --flaw-detect and --auto-fix-enabled)
  --is-third-party      mark the video as made by another party

File names must be unique per advertiser; after a name collision, append a timestamp.
Recommended: at most 500 MB; .mp4, .mov, .mpeg or .avi; ratio 9:16, 16:9 or 1:1.

Replication lag may leave only video_id in the response: search again 30s-5min later
with 'qzcli file video search'. When a fix is triggered, only fix_task_id and
flaw_types come back: follow it with 'qzcli video fix-task get', or use
--auto-bind-enabled and 'qzcli file video search'.

Examples:
  qzcli file video upload --video-file=./ad.mp4 --file-name=ad-20240101
  qzcli file video upload --upload-type=UPLOAD_BY_URL --video-url=https://example.com/ad.mp4
  qzcli file video upload --video-file=./ad.mp4 --flaw-detect --auto-fix-enabled --auto-bind-enabled)";

// Returns nullopt when the flag was not set on the command line, so an omitted flag stays unset
// instead of becoming false. For example, --flaw-detect=false gives false, while leaving out
// --flaw-detect gives nullopt.
std::optional<bool> given(const cli::Ctx& ctx, cli::FlagKey f) {
  if (!ctx.changed(f)) return std::nullopt;
  return ctx.boolean(f);
}

Result<core::Answer<api::file::UploadVideoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Fields for other upload types are filled too; with UPLOAD_BY_URL, for instance, VideoFilePath
  // still holds whatever --video-file read.
  api::file::UploadVideoRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .UploadType = ctx.str(kUploadType),
      .FileName = ctx.str(kFileName),
      .VideoFilePath = ctx.str(kVideoFile),
      .VideoSignature = ctx.str(kVideoSignature),
      .VideoURL = ctx.str(kVideoURL),
      .FileID = ctx.str(kFileID),
      .VideoID = ctx.str(kVideoID),
      .IsThirdParty = given(ctx, kIsThirdParty),
      .FlawDetect = given(ctx, kFlawDetect),
      .AutoFixEnabled = given(ctx, kAutoFixEnabled),
      .AutoBindEnabled = given(ctx, kAutoBindEnabled),
  };
  return api::file::UploadVideo(s.client, req);
}

Status human(const api::file::UploadVideoResponse& v) {
  // A fix task takes precedence over everything else. Its id and flaw types go to errf, and the
  // command succeeds even if video_id is empty.
  if (!v.fix_task_id.empty()) {
    gofmt::errf("⚠ flaw detected — fix_task_id=%s flaw_types=%v\n", v.fix_task_id, v.flaw_types);
    io::errln("   poll /video/fix/task/get/ for the fixed video, or use auto-bind-enabled + 'file video search'.");
    return {};
  }
  // This is reached only when there is no fix task, and a missing video_id here becomes a failed
  // status rather than an empty success.
  if (v.video_id.empty()) return fail("no video_id and no fix_task_id in response — Quazel returned an empty record");
  gofmt::outf("video_id=%s\n", v.video_id);
  if (!v.file_name.empty()) gofmt::outf("file_name=%s\n", v.file_name);
  // format gates the whole detail line, so size, duration, dimensions and bitrate show only when a
  // format came back.
  if (!v.format.empty())
    gofmt::outf("format=%s  size=%dB  duration=%.1fs  %dx%d  bitrate=%d\n", v.format, v.size, v.duration, v.width,
                v.height, v.bit_rate);
  if (!v.preview_url.empty()) gofmt::outf("preview_url=%s  (expires %s)\n", v.preview_url, v.preview_url_expire_time);
  // Both format and preview_url being empty is the replication-lag case where only video_id
  // arrived, so a wait-and-search note follows through io::errln.
  if (v.format.empty() && v.preview_url.empty())
    io::errln("  (only video_id returned — replication lag; wait 30s-5min then `qzcli file video search`)");
  return {};
}

}  // namespace video_upload

QZ_COMMAND(videoUploadCmd, {
    .use = "upload",
    .short_help = "Upload a video to the ad library (POST /file/video/ad/upload/)",
    .long_help = video_upload::kLong,
    .flags = video_upload::kFlags,
    .run = cli::Answered<video_upload::call, video_upload::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
