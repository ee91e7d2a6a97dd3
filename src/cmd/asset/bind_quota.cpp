#include "api/asset/asset.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  const std::string& id = ctx.str(kAssetID);
  const std::string& type = ctx.str(kAssetType);
  QZ_TRY_ASSIGN(auto answer, api::asset::GetBindQuota(s.client, {s.settings.AdvertiserID, id, type}));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  const auto& r = answer.response;
  gofmt::outf("asset=%s type=%s  total=%d used=%d available=%d\n", id, type, r.total_quota, r.used_quota,
              r.available_quota);
  return {};
}

}  // namespace bind_quota

QZ_COMMAND(bindQuotaCmd, {
    .use = "bind-quota",
    .short_help = "Get binding info of an asset (GET /asset/bind/quota/)",
    .long_help = bind_quota::kLong,
    .flags = bind_quota::kFlags,
    .run = bind_quota::run,
});

}  // namespace qz::cmd::asset
