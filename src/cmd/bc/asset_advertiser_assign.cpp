/*
 * Defines bc asset advertiser assign, which links a Quazel account asset to an ad account. build
 * copies the four flags into the request and runs its Validate before returning it. cli::Requested
 * sends the request with AssignAssetAdvertiser or, under --dry-run, prints it in DryRunForm's
 * default style. Per the help text the platform answers with an empty object, so human reports
 * from the request.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace asset_advertiser_assign {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAssetID{.name = "asset-id", .usage = "Quazel account asset ID", .required = true};
// Optional: an empty value is passed on as it is. The help text names QZ_ACCOUNT as the platform's
// default.
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "Asset type (platform default QZ_ACCOUNT)"};
constexpr cli::Flag kAdvertiserID{.name = "advertiser-id", .usage = "Ad account to link (this command's own flag)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAssetID, &kAssetType, &kAdvertiserID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Link a Quazel account to an ad account in a Business Center.

The platform answers with an empty object: confirm the effect with
'qzcli bc asset advertiser assigned'. The ad account must belong to the same Business Center,
and the caller must be an administrator of it.

Required:
  --bc-id           Business Center ID
  --asset-id        The Quazel account's asset ID
  --advertiser-id   The ad account (this command's own flag)

Optional:
  --asset-type      Asset type; the platform's default is QZ_ACCOUNT

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc asset advertiser assign --bc-id=7000000000000000001 --asset-id=7300000000000000005 \
    --advertiser-id=7100000000000000002)";

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

// This build returns Result, unlike the build functions of the other commands here, so that a
// failed validation ends the command with an error instead of a request.
Result<api::bc::AssetAdvertiserAssignRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::AssetAdvertiserAssignRequest req{
      .bc_id = ctx.str(kBcID),
      .asset_type = ctx.str(kAssetType),
      .asset_id = ctx.str(kAssetID),
      .advertiser_id = ctx.str(kAdvertiserID),
  };
  // QZ_TRY returns Validate's error from build at once, so an invalid request is never handed
  // back.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::bc::AssetAdvertiserAssignRequest& req, const api::bc::AssetAdvertiserAssignResponse&) {
  // The empty response is ignored. OK goes to stderr, and the stdout line is built from the
  // request alone. Per the help text, 'qzcli bc asset advertiser assigned' confirms the link.
  io::errln("OK");
  gofmt::outf("linked asset %s -> advertiser %s\n", req.asset_id, req.advertiser_id);
  return {};
}

}  // namespace asset_advertiser_assign

QZ_COMMAND(assetAdvertiserAssignCmd, {
    .use = "assign",
    .short_help = "Link a Quazel account to an ad account in BC (POST /bc/asset/advertiser/assign/)",
    .long_help = asset_advertiser_assign::kLong,
    .flags = asset_advertiser_assign::kFlags,
    .run = cli::Requested<asset_advertiser_assign::build, api::bc::AssignAssetAdvertiser,
                          asset_advertiser_assign::human, asset_advertiser_assign::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
