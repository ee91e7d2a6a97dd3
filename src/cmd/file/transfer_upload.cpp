/*
 * Defines the command that sends one chunk of a chunked upload task. call copies the upload id,
 * optional chunk MD5, start offset and chunk path into a request for TransferUpload, and human
 * prints the range the server expects next. Runs form a chain: start upload, then one transfer per
 * chunk with each --start-offset taken from the previous response, then finish upload.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace transfer_upload {

constexpr cli::Flag kUploadID{.name = "upload-id", .usage = "Upload task ID from /file/start/upload/ (required)", .required = true};
constexpr cli::Flag kSignature{.name = "signature", .usage = "MD5 of this chunk (auto-computed when empty)"};
constexpr cli::Flag kStartOffset{.name = "start-offset", .kind = cli::FlagKind::Int64, .usage = "Starting byte offset of this chunk (required)"};
constexpr cli::Flag kFile{.name = "file", .usage = "Path to the chunk file (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kUploadID, &kSignature, &kStartOffset, &kFile};

constexpr std::string_view kLong = R"(Upload one chunk of a chunked upload task begun with 'qzcli file start upload'.

The whole chunk file is sent; --start-offset is the chunk's first byte in the whole
file. The response gives the range of the next chunk; when its start_offset equals
its end_offset, the last chunk has been received and 'qzcli file finish upload' can
follow.

--signature is the MD5 of this chunk, not of the whole file; it is computed when empty.

Example:
  qzcli file transfer upload --upload-id=<ID> --start-offset=0 --file=./part-000)";

Result<core::Answer<api::file::TransferUploadResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::file::TransferUploadRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .UploadID = ctx.str(kUploadID),
      .Signature = ctx.str(kSignature),
      .StartOffset = ctx.integer(kStartOffset),
      .FilePath = ctx.str(kFile),
  };
  return api::file::TransferUpload(s.client, req);
}

Status human(const api::file::TransferUploadResponse& r) {
  gofmt::outf("start_offset=%d  end_offset=%d\n", r.start_offset, r.end_offset);
  // An empty next range, e.g. start_offset=end_offset=1073741824 after a 1 GiB file, means every
  // byte has arrived. The notice goes through io::errln, apart from the offset line printed with
  // outf.
  if (r.start_offset == r.end_offset) io::errln("(LAST CHUNK — call 'qzcli file finish upload')");
  return {};
}

}  // namespace transfer_upload

QZ_COMMAND(transferUploadCmd, {
    .use = "upload",
    .short_help = "Upload a file chunk (POST /file/transfer/upload/)",
    .long_help = transfer_upload::kLong,
    .flags = transfer_upload::kFlags,
    .run = cli::Answered<transfer_upload::call, transfer_upload::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
