/*
 * Shows an asset's bind quota. call sends the advertiser ID, asset ID and asset type to
 * GetBindQuota. human prints the total, used and available quota on one line. Both flags are
 * required.
 */
#include "api/asset/asset.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::asset {

namespace bind_quota {

constexpr cli::Flag kAssetID{.name = "asset-id", .usage = "Asset ID (required)", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "Asset type, currently IDENTITY (required)",
                               .required = true};
constexpr const cli::Flag* kFlags[] = {&kAssetID, &kAssetType};

constexpr std::string_view kLong = R"(Show how many ads an asset has been bound to and how many more it can bind:
each asset has a quota cap on the number of ads it can be used for.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --asset-id        Asset ID
  --asset-type      Currently supports: IDENTITY

Answer:
  total_quota       Total number of ads the asset can bind to
  used_quota        Number of ads already bound
  available_quota   Remaining number of ads it can still bind

Example:
  qzcli asset bind-quota --asset-id=I --asset-type=IDENTITY)";

Result<core::Answer<api::asset::BindQuotaResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::asset::GetBindQuota(s.client, {s.settings.AdvertiserID, ctx.str(kAssetID), ctx.str(kAssetType)});
}

// human also takes ctx because the response holds only the three counts, so the asset ID and type
// are echoed back from the flags. For example, a response with total 10, used 3 and available 7
// prints total=10 used=3 available=7. The available count is printed as received, not computed.
Status human(const cli::Ctx& ctx, const api::asset::BindQuotaResponse& r) {
  gofmt::outf("asset=%s type=%s  total=%d used=%d available=%d\n", ctx.str(kAssetID), ctx.str(kAssetType),
              r.total_quota, r.used_quota, r.available_quota);
  return {};
}

}  // namespace bind_quota

QZ_COMMAND(bindQuotaCmd, {
    .use = "bind-quota",
    .short_help = "Get binding info of an asset (GET /asset/bind/quota/)",
    .long_help = bind_quota::kLong,
    .flags = bind_quota::kFlags,
    .run = cli::Answered<bind_quota::call, bind_quota::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::asset
