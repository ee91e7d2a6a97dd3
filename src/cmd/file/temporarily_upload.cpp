/*
 * Defines the temporary-repository upload command, which splits building a request from sending
 * it. build turns the flags and the session's advertiser into a request, cli::Requested passes it
 * to TemporarilyUpload, and human prints the file id, size and creation time from the response.
 * kDry links --dry-run to dryText so the built request can be shown without calling the API.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace temporarily_upload {

constexpr cli::Flag kUploadType{.name = "upload-type", .usage = "FILE (default) / URL"};
constexpr cli::Flag kContentType{.name = "content-type", .usage = "Required: image / music / video / playable", .required = true};
constexpr cli::Flag kFile{.name = "file", .usage = "Local file path (FILE mode)"};
constexpr cli::Flag kSignature{.name = "signature", .usage = "MD5 of file (FILE mode; auto-computed when empty)"};
constexpr cli::Flag kURL{.name = "url", .usage = "Public file URL (URL mode)"};
constexpr cli::Flag kName{.name = "name", .usage = "File name (max 100 chars)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print what would be uploaded and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kUploadType, &kContentType, &kFile, &kSignature, &kURL, &kName, &kDryRun};

constexpr std::string_view kLong = R"(Upload an image, video, music or playable file to Quazel's temporary file
repository. The response holds a file_id, valid for 24 hours, for the per-asset
uploads, e.g. 'qzcli file image upload --upload-type=UPLOAD_BY_FILE_ID --file-id=...'.

Two modes (--upload-type):
  FILE (default)  a local file sent as multipart (--file); the MD5 signature
                  (--signature) is computed when empty
  URL             a public file URL (--url), sent as JSON

--content-type is required: image, music, video or playable.

Limits (only the name's is checked locally):
  at most 100 MB; Carousel music MP3 only and at most 10 MB;
  a name of at most 100 characters.

Examples:
  qzcli file temporarily upload --content-type=video --file=./ad.mp4
  qzcli file temporarily upload --upload-type=URL --content-type=image --url=https://example.com/a.png)";

// Every flag is copied as read, with no check of which ones apply to the chosen upload type, so
// FILE-mode and URL-mode fields can both be set at once.
api::file::TemporarilyUploadRequest build(cli::Ctx& ctx, cli::Session& s) {
  return {.AdvertiserID = s.settings.AdvertiserID,
          .UploadType = ctx.str(kUploadType),
          .ContentType = ctx.str(kContentType),
          .FilePath = ctx.str(kFile),
          .Signature = ctx.str(kSignature),
          .URL = ctx.str(kURL),
          .Name = ctx.str(kName)};
}

// Each field is printed even when empty, so a flag that was not given shows as its key followed by
// nothing, e.g. "url=" when --url is absent.
std::string dryText(const api::file::TemporarilyUploadRequest& r) {
  return gofmt::sprintf("would upload upload_type=%s content_type=%s file=%s url=%s name=%s signature=%s\n",
                        r.UploadType, r.ContentType, r.FilePath, r.URL, r.Name, r.Signature);
}
// This dry-run form uses the upload banner and the custom dryText display, rather than the
// marshalled body style that video_update uses.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunUpload, .show = cli::dryRunShows<dryText>};

// The request argument is part of the shape cli::Requested calls with; only the response is
// printed.
Status human(const api::file::TemporarilyUploadRequest&, const api::file::TemporarilyUploadResponse& r) {
  gofmt::outf("file_id=%s  size=%dB  created=%s\n", r.file_id, r.file_size, r.create_time);
  // The signature line appears only when the response carries a non-empty one.
  if (!r.signature.empty()) gofmt::outf("signature=%s\n", r.signature);
  return {};
}

}  // namespace temporarily_upload

QZ_COMMAND(temporarilyUploadCmd, {
    .use = "upload",
    .short_help = "Upload a file to Quazel's file repository (POST /file/temporarily/upload/)",
    .long_help = temporarily_upload::kLong,
    .flags = temporarily_upload::kFlags,
    .run = cli::Requested<temporarily_upload::build, api::file::TemporarilyUpload, temporarily_upload::human,
                          temporarily_upload::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
