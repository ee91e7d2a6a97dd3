/*
 * Defines 'file finish upload', which closes a chunked upload task by id and prints the resulting
 * file_id. cli::Answered runs call, which builds a FinishUploadRequest from the session's
 * advertiser id and --upload-id. It then passes the decoded response to human for a one-line
 * summary.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace finish_upload {

// Marked required, and call passes its value into the request without further checks.
constexpr cli::Flag kUploadID{.name = "upload-id", .usage = "Upload task ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kUploadID};

constexpr std::string_view kLong = R"(Finish a chunked upload task after all chunks have been transferred.

The response holds a file_id, valid for 24 hours, that brings the file into the
library through the UPLOAD_BY_FILE_ID mode of 'qzcli file image upload',
'qzcli file video upload', 'qzcli file music upload' or 'qzcli playable upload'.

Example:
  qzcli file finish upload --upload-id=<ID>)";

// Designated initializers set only these two members; any other request member keeps its default.
Result<core::Answer<api::file::FinishUploadResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::file::FinishUploadRequest req{.advertiser_id = s.settings.AdvertiserID, .upload_id = ctx.str(kUploadID)};
  return api::file::FinishUpload(s.client, req);
}

// Size is printed in bytes with a B suffix, e.g. 2048 becomes size=2048B. The file_id feeds the
// UPLOAD_BY_FILE_ID modes of the upload commands.
Status human(const api::file::FinishUploadResponse& r) {
  gofmt::outf("file_id=%s  file_name=%s  size=%dB  created=%s\n", r.file_id, r.file_name, r.size, r.create_time);
  return {};
}

}  // namespace finish_upload

QZ_COMMAND(finishUploadCmd, {
    .use = "upload",
    .short_help = "Finalize a chunked file upload task (POST /file/finish/upload/)",
    .long_help = finish_upload::kLong,
    .flags = finish_upload::kFlags,
    .run = cli::Answered<finish_upload::call, finish_upload::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
