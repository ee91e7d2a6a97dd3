/*
 * Defines bc asset-admin-delete. build copies the Business Center id, the asset ids and the asset
 * type into the request. cli::Requested sends the request with DeleteAssetAdmin or, under
 * --dry-run, prints it in plain style. Per the help text the answer is empty, so human reports
 * from the request alone.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace asset_admin_delete {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// This is a slice flag, so --asset-id may repeat, and every id given goes into asset_ids. The help
// text states that the platform takes one id per call at present.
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

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

api::bc::AssetAdminDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {
      .bc_id = ctx.str(kBcID),
      .asset_ids = ctx.list(kAssetIDs),
      .asset_type = ctx.str(kAssetType),
  };
}

// The count is the number of ids sent, not anything read from the answer. For example, one
// --asset-id of type LEAD under BC 7000000000000000001 prints "deleted 1 LEAD asset(s) from BC
// 7000000000000000001" to stderr.
Status human(const api::bc::AssetAdminDeleteRequest& req) {
  gofmt::errf("deleted %d %s asset(s) from BC %s\n", req.asset_ids.size(), req.asset_type, req.bc_id);
  return {};
}

}  // namespace asset_admin_delete

QZ_COMMAND(assetAdminDeleteCmd, {
    .use = "asset-admin-delete",
    .short_help = "Delete assets from a BC (POST /bc/asset/admin/delete/)",
    .long_help = asset_admin_delete::kLong,
    .flags = asset_admin_delete::kFlags,
    .run = cli::Requested<asset_admin_delete::build, api::bc::DeleteAssetAdmin, asset_admin_delete::human,
                          asset_admin_delete::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
