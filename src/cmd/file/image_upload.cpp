/*
 * Defines 'file image upload', which adds an image to the library from a local file, a public URL
 * or an earlier file_id. call copies every flag into an ImageUploadRequest whatever the mode. The
 * choice of fields and encoding is left to api::file::UploadImage. human prints the returned image
 * and marks fields the immediate response may lack.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace image_upload {

// The help text names UPLOAD_BY_FILE as the default when this flag is left out.
constexpr cli::Flag kUploadType{.name = "upload-type", .usage = "UPLOAD_BY_FILE (default) / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID"};
constexpr cli::Flag kFileName{.name = "file-name", .usage = "Image name (1-100 chars, unique per advertiser)"};
constexpr cli::Flag kImageFile{.name = "image-file", .usage = "Local path (UPLOAD_BY_FILE)"};
// The usage text says an empty value gets an MD5 computed for it; this file does not compute one
// itself.
constexpr cli::Flag kImageSignature{.name = "image-signature", .usage = "MD5 of image (UPLOAD_BY_FILE; auto-computed when empty)"};
constexpr cli::Flag kImageURL{.name = "image-url", .usage = "Public image URL (UPLOAD_BY_URL)"};
constexpr cli::Flag kFileID{.name = "file-id", .usage = "file_id from /file/temporarily/upload/ or /file/finish/upload/ (UPLOAD_BY_FILE_ID)"};
constexpr const cli::Flag* kFlags[] = {&kUploadType, &kFileName, &kImageFile, &kImageSignature, &kImageURL, &kFileID};

constexpr std::string_view kLong = R"(Upload an image to the advertiser's Asset Library.

Three modes (--upload-type):
  UPLOAD_BY_FILE (default)  a local image sent as multipart (--image-file); the MD5
                            signature (--image-signature) is computed when empty
  UPLOAD_BY_URL             a public image URL (--image-url), sent as JSON
  UPLOAD_BY_FILE_ID         a file_id from 'qzcli file temporarily upload' or
                            'qzcli file finish upload' (--file-id)

Recommended: at most 50 MB, at most 3,686,400 pixels (1440 x 2560), JPG / JPEG / PNG.

File names must be unique per advertiser: check with 'qzcli file name check' first,
or append a timestamp suffix.

is_carousel_usable, create_time and modify_time may be missing from the immediate
response; read them again with 'qzcli file image info' or 'qzcli file image search'
after about 10 seconds.

Examples:
  qzcli file image upload --image-file=./cover.jpg --file-name=cover-20240101
  qzcli file image upload --upload-type=UPLOAD_BY_URL --image-url=https://example.com/a.png
  qzcli file image upload --upload-type=UPLOAD_BY_FILE_ID --file-id=<FILE_ID>)";

// "<unset>" when the key was absent, else true / false.
std::string boolPtrStr(const std::optional<bool>& b) {
  // An absent optional prints "<unset>". For example, a missing is_carousel_usable shows
  // carousel=<unset> rather than a misleading false.
  if (!b) return "<unset>";
  return *b ? "true" : "false";
}

// No mode-specific validation here: conflicting or missing mode flags reach UploadImage as they
// are.
Result<core::Answer<api::file::ImageUploadResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // All six mode-specific strings are set even when empty, so unused ones arrive blank.
  api::file::ImageUploadRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .UploadType = ctx.str(kUploadType),
      .FileName = ctx.str(kFileName),
      .ImageFilePath = ctx.str(kImageFile),
      .ImageSignature = ctx.str(kImageSignature),
      .ImageURL = ctx.str(kImageURL),
      .FileID = ctx.str(kFileID),
  };
  // The help text says UPLOAD_BY_FILE is sent as multipart and UPLOAD_BY_URL as JSON.
  return api::file::UploadImage(s.client, req);
}

// The help text warns that is_carousel_usable may be missing right after upload, hence the
// optional formatting through boolPtrStr.
Status human(const api::file::ImageUploadResponse& r) {
  gofmt::outf("image_id=%s  %dx%d  %s  carousel=%v  size=%dB\n", r.image_id, r.width, r.height, r.format,
              boolPtrStr(r.is_carousel_usable), r.size);
  // file_name is printed only when the response carries one.
  if (!r.file_name.empty()) gofmt::outf("file_name=%s\n", r.file_name);
  // image_url is printed only when present, with a reminder of its one-hour validity.
  if (!r.image_url.empty()) gofmt::outf("image_url=%s  (1h validity)\n", r.image_url);
  return {};
}

}  // namespace image_upload

QZ_COMMAND(imageUploadCmd, {
    .use = "upload",
    .short_help = "Upload an image to the Asset Library (POST /file/image/ad/upload/)",
    .long_help = image_upload::kLong,
    .flags = image_upload::kFlags,
    .run = cli::Answered<image_upload::call, image_upload::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
