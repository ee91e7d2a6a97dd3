/*
 * Defines `playable upload`, which sends a ZIP package either as a local file or by the file_id of
 * an earlier upload. build copies the session's advertiser ID and the three string flags into an
 * UploadRequest. cli::Requested passes that request to api::playable::Upload and the answer to
 * human. The dry run does not marshal UploadRequest directly; it shows it through dryRequest,
 * which recasts the same fields under snake_case JSON keys.
 */
#include "api/playable/playable.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::playable {

namespace upload {

// None of the three mode flags is required, so nothing in this file checks that --playable-package
// goes with UPLOAD_BY_FILE or --file-id with UPLOAD_BY_FILE_ID.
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

api::playable::UploadRequest build(cli::Ctx& ctx, cli::Session& s) {
  return {.AdvertiserID = s.settings.AdvertiserID,
          .UploadType = ctx.str(kUploadType),
          .PlayablePackage = ctx.str(kPlayablePackage),
          .FileID = ctx.str(kFileID)};
}

// The dry run shows the request's fields as the JSON body of its other modes would hold them.
struct DryRunRequest {
  std::string advertiser_id, upload_type, playable_package, file_id;
};
QZ_JSON(DryRunRequest, advertiser_id, upload_type, playable_package, file_id)
DryRunRequest dryRequest(const api::playable::UploadRequest& r) {
  return {r.AdvertiserID, r.UploadType, r.PlayablePackage, r.FileID};
}
// dryRunShows<dryRequest> hands the marshaller the DryRunRequest instead of the UploadRequest
// itself.
constexpr cli::DryRunForm kDry{
    .flag = kDryRun, .style = cli::DryRunStyle::Marshalled, .show = cli::dryRunShows<dryRequest>};

Status human(const api::playable::UploadRequest&, const api::playable::UploadResponse& r) {
  // The ID goes to stdout and the follow-up hint to stderr, so a script capturing stdout gets only
  // playable_id=<id>.
  gofmt::outf("playable_id=%s\n", r.playable_id);
  io::errln("next: poll 'qzcli playable validate --playable-id=...' until status=AUDIT_SUCCESS, then 'qzcli playable save'.");
  return {};
}

}  // namespace upload

QZ_COMMAND(uploadCmd, {
    .use = "upload",
    .short_help = "Upload a playable creative (POST /playable/upload/)",
    .long_help = upload::kLong,
    .flags = upload::kFlags,
    .run = cli::Requested<upload::build, api::playable::Upload, upload::human, upload::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::playable
