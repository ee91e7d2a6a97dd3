/*
 * Defines the command that opens a chunked upload task. call copies the session's advertiser and
 * the size, content-type and name flags into one request for StartUpload. human prints the upload
 * id and the first chunk's byte range, which the transfer command takes next. Size and content
 * type are marked required, so flag parsing enforces them, while the name is optional.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace start_upload {

// The Int64 kind lets a size past the 32-bit range be given, e.g. 4294967296 for a 4 GiB file.
constexpr cli::Flag kSize{.name = "size", .kind = cli::FlagKind::Int64, .usage = "Total file size in bytes (required)", .required = true};
constexpr cli::Flag kContentType{.name = "content-type", .usage = "Required: image / video / music", .required = true};
constexpr cli::Flag kName{.name = "name", .usage = "File name (max 100 chars)"};
constexpr const cli::Flag* kFlags[] = {&kSize, &kContentType, &kName};

constexpr std::string_view kLong = R"(Initiate a chunked upload task for a large file. The response holds the
upload_id and the byte range (start_offset, end_offset) of the first chunk to send.

Workflow:
  1. qzcli file start upload --size=<BYTES> --content-type=<image|video|music> [--name=...]
  2. for each chunk: qzcli file transfer upload --upload-id=<ID> --start-offset=<OFFSET>
       --signature=<MD5 OF CHUNK> --file=<CHUNK FILE>
     (the response gives the range of the next chunk)
  3. qzcli file finish upload --upload-id=<ID>

Example (a 1 GiB video):
  qzcli file start upload --size=1073741824 --content-type=video --name=launch.mp4)";

Result<core::Answer<api::file::StartUploadResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::file::StartUploadRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .size = ctx.integer(kSize),
      .content_type = ctx.str(kContentType),
      .name = ctx.str(kName),
  };
  return api::file::StartUpload(s.client, req);
}

// The start_offset printed here is the value the first transfer upload takes as --start-offset.
Status human(const api::file::StartUploadResponse& r) {
  gofmt::outf("upload_id=%s  file_name=%s  start_offset=%d  end_offset=%d\n", r.UploadIDName(), r.FileNameValue(),
              r.StartOffsetValue(), r.EndOffsetValue());
  return {};
}

}  // namespace start_upload

QZ_COMMAND(startUploadCmd, {
    .use = "upload",
    .short_help = "Initiate a chunked file upload task (POST /file/start/upload/)",
    .long_help = start_upload::kLong,
    .flags = start_upload::kFlags,
    .run = cli::Answered<start_upload::call, start_upload::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
