#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace asset_admin_delete {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAssetIDs{.name = "asset-id", .kind = FlagKind::StringSlice, .usage = "Asset ID(s) to delete (one per call at present)", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "LEAD / QZ_ACCOUNT", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAssetIDs, &kAssetType, &cli::kDryRun};

constexpr std::string_view kLong = R"(Delete assets from a Business Center.

Takes LEAD or QZ_ACCOUNT assets (QZ_ACCOUNT being the identities of type BC_AUTH_QZ), one id
per call at present. A deleted lead goes back to the ad account it came from. The answer is
empty. The caller must be an administrator of the Business Center.

Required:
  --bc-id        Business Center ID
  --asset-id     Asset to delete
  --asset-type   LEAD or QZ_ACCOUNT

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc asset-admin-delete --bc-id=7000000000000000001 --asset-id=7300000000000000004 --asset-type=LEAD)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::bc::AssetAdminDeleteRequest req{
      .bc_id = ctx.str(kBcID),
      .asset_ids = ctx.list(kAssetIDs),
      .asset_type = ctx.str(kAssetType),
  };
  if (ctx.boolean(cli::kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req, cli::DryRunStyle::Plain);
  QZ_TRY_ASSIGN(auto raw, api::bc::DeleteAssetAdmin(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(raw);
  gofmt::errf("deleted %d %s asset(s) from BC %s\n", req.asset_ids.size(), req.asset_type, req.bc_id);
  return {};
}

}  // namespace asset_admin_delete

QZ_COMMAND(assetAdminDeleteCmd, {
    .use = "asset-admin-delete",
    .short_help = "Delete assets from a BC (POST /bc/asset/admin/delete/)",
    .long_help = asset_admin_delete::kLong,
    .flags = asset_admin_delete::kFlags,
    .run = asset_admin_delete::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
