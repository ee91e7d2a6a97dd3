/*
 * Defines the rename command for ad-library videos. build fills an UpdateVideoRequest from the
 * flags and session and runs its Validate before anything is sent. cli::Requested then sends it
 * with UpdateVideo or, under --dry-run, shows it in the Marshalled style chosen by kDry. Since the
 * response body is empty, human reports from the request itself.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace video_update {

constexpr cli::Flag kVideoID{.name = "video-id", .usage = "REQUIRED. video_id to rename", .required = true};
constexpr cli::Flag kFileName{.name = "file-name", .usage = "REQUIRED. New name (1-100 chars; collision auto-suffixed by Quazel)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kVideoID, &kFileName, &kDryRun};

constexpr std::string_view kLong = R"(Rename a video of the advertiser's ad material library.

Upload and update treat names differently: an upload whose name collides fails, while
an update whose name collides gets a millisecond timestamp appended, and a name over
100 characters is cut by Quazel, so an update never fails on a name collision. This
command refuses names over 100 bytes before sending.

The response is just {}; read the new name back with
'qzcli file video info --video-ids=...'.

--dry-run prints the body without calling the API.

Examples:
  qzcli file video update --video-id=v10033g50000abc --file-name=summer-sale-v2
  qzcli file video update --video-id=v10033g50000abc --file-name=summer-sale-v2 --dry-run)";

// The Marshalled style shows the request body itself rather than a custom text function such as
// temporarily_upload's dryText.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Marshalled};

Result<api::file::UpdateVideoRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::file::UpdateVideoRequest req{
      .advertiser_id = s.settings.AdvertiserID, .video_id = ctx.str(kVideoID), .file_name = ctx.str(kFileName)};
  // A failed Validate ends build with that error through QZ_TRY, so no request is sent.
  QZ_TRY(req.Validate());
  return req;
}

// The printed name is the one asked for. On a name collision Quazel appends a timestamp, so the
// stored name can differ, which is why the output points to video info.
Status human(const api::file::UpdateVideoRequest& req) {
  gofmt::errf("video %s renamed → %s (verify via 'qzcli file video info --video-ids=%s')\n", req.video_id,
              req.file_name, req.video_id);
  return {};
}

}  // namespace video_update

QZ_COMMAND(videoUpdateCmd, {
    .use = "update",
    .short_help = "Rename an ad-library video (POST /file/video/ad/update/)",
    .long_help = video_update::kLong,
    .flags = video_update::kFlags,
    .run = cli::Requested<video_update::build, api::file::UpdateVideo, video_update::human, video_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
