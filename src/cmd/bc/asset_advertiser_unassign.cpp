/*
 * Unlinks a Quazel account asset from one ad account in a Business Center. build collects four
 * required string flags into a request and runs its Validate before returning it, so a failed
 * check comes back as build's error instead of a request. cli::Requested ties build to
 * api::bc::UnassignAssetAdvertiser and to human, with kDry naming the dry-run flag. human ignores
 * the response and confirms from the request, writing OK to stderr and the asset and advertiser
 * IDs to stdout.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace asset_advertiser_unassign {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAssetID{.name = "asset-id", .usage = "Quazel account asset ID", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "Asset type, e.g. QZ_ACCOUNT", .required = true};
constexpr cli::Flag kAdvertiserID{.name = "advertiser-id", .usage = "Ad account to unlink (this command's own flag)", .required = true};
// kDryRun is the shared flag from cli, listed last after this command's own four.
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAssetID, &kAssetType, &kAdvertiserID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Unlink a Quazel account from an ad account in a Business Center.

The platform answers with an empty object: confirm the effect with
'qzcli bc asset advertiser assigned'. The ad account must belong to the same Business Center,
and the caller must be an administrator of it.

Required:
  --bc-id           Business Center ID
  --asset-id        The Quazel account's asset ID
  --asset-type      Asset type, e.g. QZ_ACCOUNT
  --advertiser-id   The ad account (this command's own flag)

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc asset advertiser unassign --bc-id=7000000000000000001 --asset-id=7300000000000000005 \
    --asset-type=QZ_ACCOUNT --advertiser-id=7100000000000000002)";

// kDry links the dry-run form to that same shared flag; the long help says it prints the body and
// exits without calling the API.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

Result<api::bc::AssetAdvertiserUnassignRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::AssetAdvertiserUnassignRequest req{
      .bc_id = ctx.str(kBcID),
      .asset_id = ctx.str(kAssetID),
      .asset_type = ctx.str(kAssetType),
      .advertiser_id = ctx.str(kAdvertiserID),
  };
  // QZ_TRY returns Validate's failure from build at once; only a request that passes reaches the
  // return below.
  QZ_TRY(req.Validate());
  return req;
}

// The response parameter is unnamed because nothing in it is shown; the help says the platform
// answers with an empty object.
Status human(const api::bc::AssetAdvertiserUnassignRequest& req, const api::bc::AssetAdvertiserUnassignResponse&) {
  // OK goes to stderr and the detail line to stdout, so a script reading stdout sees only the
  // sentence naming the unlinked IDs.
  io::errln("OK");
  gofmt::outf("unlinked asset %s from advertiser %s\n", req.asset_id, req.advertiser_id);
  return {};
}

}  // namespace asset_advertiser_unassign

QZ_COMMAND(assetAdvertiserUnassignCmd, {
    .use = "unassign",
    .short_help = "Unlink a Quazel account from an ad account in BC (POST /bc/asset/advertiser/unassign/)",
    .long_help = asset_advertiser_unassign::kLong,
    .flags = asset_advertiser_unassign::kFlags,
    .run = cli::Requested<asset_advertiser_unassign::build, api::bc::UnassignAssetAdvertiser,
                          asset_advertiser_unassign::human, asset_advertiser_unassign::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
