#include "api/playable/playable.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::playable {

namespace upload {

constexpr cli::Flag kUploadType{.name = "upload-type", .usage = "UPLOAD_BY_FILE (default) / UPLOAD_BY_FILE_ID"};
constexpr cli::Flag kPlayablePackage{.name = "playable-package", .usage = "Local ZIP path (UPLOAD_BY_FILE)"};
constexpr cli::Flag kFileID{.name = "file-id", .usage = "file_id from /file/upload/ (UPLOAD_BY_FILE_ID)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kUploadType, &kPlayablePackage, &kFileID, &kDryRun};

constexpr std::string_view kLong = R"(Upload a playable creative (a ZIP package).

Two modes (--upload-type):
  UPLOAD_BY_FILE (default)  a local ZIP sent as multipart (--playable-package)
  UPLOAD_BY_FILE_ID         a file_id from 'qzcli file temporarily upload' or a chunked
                            upload (--file-id)

Package rules (checked by Quazel, not locally):
  - a ZIP of at most 5 MB that uses the Quazel playable-ads SDK and calls
    window.openAppStore()
  - index.html in the ZIP's primary directory
  - config.json there, declaring the orientation (0 = BOTH, 1 = PORTRAIT,
    2 = LANDSCAPE)
  - file names of letters, digits, '-' and '_' only
  - no mraid.js, no script redirects, no HTTP requests, no dynamic external
    assets, no empty files

After the upload, poll 'qzcli playable validate' until the audit passes, then name the
creative with 'qzcli playable save'.

Examples:
  qzcli playable upload --playable-package=./game.zip
  qzcli playable upload --upload-type=UPLOAD_BY_FILE_ID --file-id=<FILE_ID>)";

struct DryRunRequest {
  std::string advertiser_id, upload_type, playable_package, file_id;
};
QZ_JSON(DryRunRequest, advertiser_id, upload_type, playable_package, file_id)

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::playable::UploadRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .UploadType = ctx.str(kUploadType),
      .PlayablePackage = ctx.str(kPlayablePackage),
      .FileID = ctx.str(kFileID),
  };
  if (ctx.boolean(kDryRun))
    return cli::dryRun(cli::kDryRunBody,
                       json::marshal(DryRunRequest{req.AdvertiserID, req.UploadType, req.PlayablePackage, req.FileID}));
  QZ_TRY_ASSIGN(auto answer, api::playable::Upload(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("playable_id=%s\n", answer.response.playable_id);
  io::errln("next: poll 'qzcli playable validate --playable-id=...' until status=AUDIT_SUCCESS, then 'qzcli playable save'.");
  return {};
}

}  // namespace upload

QZ_COMMAND(uploadCmd, {
    .use = "upload",
    .short_help = "Upload a playable creative (POST /playable/upload/)",
    .long_help = upload::kLong,
    .flags = upload::kFlags,
    .run = upload::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::playable
