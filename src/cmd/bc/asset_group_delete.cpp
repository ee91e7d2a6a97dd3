/*
 * Deletes Asset Groups from a Business Center in one POST. build reads the BC ID and the list of
 * group IDs, validates the request and returns it. cli::Requested pairs build with
 * api::bc::DeleteAssetGroup, the dry-run form and human, which confirms from the request alone.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace asset_group_delete {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// StringSlice collects the IDs into the list passed to asset_group_ids; the help notes the
// platform takes one ID per call at present, and this file leaves the list as given.
constexpr cli::Flag kGroupIDs{.name = "asset-group-ids", .kind = FlagKind::StringSlice, .usage = "Asset group IDs to delete (one per call at present)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kGroupIDs, &cli::kDryRun};

constexpr std::string_view kLong = R"(Delete Asset Groups from a Business Center.

The platform takes one group ID per call at present. Deleting a group removes the members'
access to its assets, but neither the assets nor the members. The caller must be an
administrator of the Business Center.

Required:
  --bc-id             Business Center ID
  --asset-group-ids   Groups to delete

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc asset-group-delete --bc-id=7000000000000000001 --asset-group-ids=7400000000000000006)";

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

Result<api::bc::AssetGroupDeleteRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::AssetGroupDeleteRequest req{.bc_id = ctx.str(kBcID), .asset_group_ids = ctx.list(kGroupIDs)};
  // A Validate failure leaves build at once and the request is never returned.
  QZ_TRY(req.Validate());
  return req;
}

// This human takes only the request; it prints the ID list with %v followed by the BC ID, with OK
// on stderr.
Status human(const api::bc::AssetGroupDeleteRequest& req) {
  io::errln("OK");
  gofmt::outf("deleted asset groups: %v from bc=%s\n", req.asset_group_ids, req.bc_id);
  return {};
}

}  // namespace asset_group_delete

QZ_COMMAND(assetGroupDeleteCmd, {
    .use = "asset-group-delete",
    .short_help = "Delete Asset Groups from a BC (POST /bc/asset_group/delete/)",
    .long_help = asset_group_delete::kLong,
    .flags = asset_group_delete::kFlags,
    .run = cli::Requested<asset_group_delete::build, api::bc::DeleteAssetGroup, asset_group_delete::human,
                          asset_group_delete::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
