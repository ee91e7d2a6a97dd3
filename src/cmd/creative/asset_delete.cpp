/*
 * Deletes video and image assets for the session's advertiser. build puts both ID lists into an
 * AssetDeleteRequest and validates it. cli::Requested sends it with DeleteAsset and passes the
 * response to human, which reports any IDs that failed. kNoCallDry and kDryRunNoCall come from the
 * creative group header.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace asset_delete {

using cli::FlagKind;
// Neither ID flag is required on its own. The at-least-one rule and the limit of 50 appear in the
// help text, not in the flag table.
constexpr cli::Flag kVideoID{.name = "video-id", .kind = FlagKind::StringSlice, .usage = "Video ID to delete (repeatable, max 50)"};
constexpr cli::Flag kImageID{.name = "image-id", .kind = FlagKind::StringSlice, .usage = "Image ID to delete (repeatable, max 50)"};
constexpr const cli::Flag* kFlags[] = {&kVideoID, &kImageID, &kDryRunNoCall};

constexpr std::string_view kLong = R"(Delete video and/or image assets of the advertiser.
At least one of --video-id or --image-id must be passed (max 50 each).

Optional:
  --video-id   Video ID to delete (repeatable)
  --image-id   Image ID to delete (repeatable)
  --dry-run    Print the body and exit without calling the API

Example:
  qzcli creative asset delete --video-id=v1 --video-id=v2 --image-id=i1)";

Result<api::creative::AssetDeleteRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::creative::AssetDeleteRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .video_ids = ctx.list(kVideoID),
      .image_ids = ctx.list(kImageID),
  };
  // The request's own checks run here; a failure returns its error and no request is produced.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::creative::AssetDeleteRequest&, const api::creative::AssetDeleteResponse& resp) {
  // The success message appears only when both failure lists are empty.
  if (resp.failed_video_ids.empty() && resp.failed_image_ids.empty()) {
    io::errln("all assets deleted successfully");
    return {};
  }
  // Each non-empty failure list prints on its own line. The command still returns success when
  // some IDs failed, so the exit status does not show a partial failure.
  if (!resp.failed_video_ids.empty()) gofmt::outf("failed_video_ids: %v\n", resp.failed_video_ids);
  if (!resp.failed_image_ids.empty()) gofmt::outf("failed_image_ids: %v\n", resp.failed_image_ids);
  return {};
}

}  // namespace asset_delete

QZ_COMMAND(assetDeleteCmd, {
    .use = "delete",
    .short_help = "Delete creative assets (POST /creative/asset/delete/)",
    .long_help = asset_delete::kLong,
    .flags = asset_delete::kFlags,
    .run = cli::Requested<asset_delete::build, api::creative::DeleteAsset, asset_delete::human, kNoCallDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
