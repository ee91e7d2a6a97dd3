/*
 * Shares the advertiser's assets with other advertiser accounts. build combines the optional asset
 * type, the two required ID lists and the session's advertiser ID into an AssetShareRequest and
 * validates it. cli::Requested sends it with ShareAsset. human reports which target advertisers
 * had assets that failed to share.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace asset_share {

using cli::FlagKind;
// Left optional; per the help text the platform uses VIDEO when it is not given.
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "Asset type: VIDEO (default) / IMAGE / MUSIC"};
constexpr cli::Flag kMaterialID{.name = "material-id", .kind = FlagKind::StringSlice, .usage = "REQUIRED. Asset ID to share (repeatable, max 20)", .required = true};
constexpr cli::Flag kSharedAdvertiserID{.name = "shared-advertiser-id", .kind = FlagKind::StringSlice, .usage = "REQUIRED. Target advertiser ID (repeatable, max 10)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAssetType, &kMaterialID, &kSharedAdvertiserID, &kDryRunNoCall};

constexpr std::string_view kLong = R"(Share existing creative assets (videos, images, music) of the advertiser with other
advertiser accounts.
Both source and target accounts must be Admin or Operator, and you must own the assets.

Required:
  --material-id            Asset ID to share (repeatable, max 20)
  --shared-advertiser-id   Target advertiser ID (repeatable, max 10)

Optional:
  --asset-type             VIDEO (platform default) / IMAGE / MUSIC
  --dry-run                Print the body and exit without calling the API

Example:
  qzcli creative asset share --asset-type=IMAGE --material-id=111 --shared-advertiser-id=222)";

Result<api::creative::AssetShareRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::creative::AssetShareRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .asset_type = ctx.str(kAssetType),
      .material_ids = ctx.list(kMaterialID),
      .shared_advertiser_ids = ctx.list(kSharedAdvertiserID),
  };
  // If validation fails, its error returns here and no request is produced.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::creative::AssetShareRequest&, const api::creative::AssetShareResponse& r) {
  // failed_infos is read as pairs of a target advertiser and that advertiser's failed material
  // IDs.
  const auto& failed = r.failed_infos;
  if (failed.empty()) {
    io::errln("all assets shared successfully");
    return {};
  }
  // This counts advertisers with failures, not failed assets: one target failing on three IDs
  // prints 1.
  gofmt::errf("%d advertiser(s) had failures (likely duplicate names)\n", failed.size());
  for (const auto& [advertiser, ids] : failed) gofmt::outf("advertiser=%s  failed_material_ids=%v\n", advertiser, ids);
  // Partial failures are printed, but the command still returns success.
  return {};
}

}  // namespace asset_share

QZ_COMMAND(assetShareCmd, {
    .use = "share",
    .short_help = "Share creative assets to other advertisers (POST /creative/asset/share/)",
    .long_help = asset_share::kLong,
    .flags = asset_share::kFlags,
    .run = cli::Requested<asset_share::build, api::creative::ShareAsset, asset_share::human, kNoCallDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
