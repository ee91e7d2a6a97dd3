/*
 * Creates an Asset Group from a JSON body merged with two optional flag overrides. run hands
 * cli::runBody the rules, the overrides for bc_id and asset_group_name, the send function and a
 * printer; per the help, the body comes from --body, stdin or a file, and flags take priority over
 * body keys. kRules names checkMergedBody as the validator and MergeRawOverrides as the merge.
 * send decodes the merged text into a create request and calls CreateAssetGroup. The printer
 * reports the new ID on stderr and writes the bare ID to stdout.
 */
#include "api/bc/bc.hpp"
#include "cli/body_command.hpp"
#include "core/body_raw.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace asset_group_create {

using cli::FlagKind;

// Neither override flag is required, so both values may come from the body instead.
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (overrides body's bc_id)"};
constexpr cli::Flag kName{.name = "asset-group-name", .usage = "Asset group name (overrides body's asset_group_name)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kBcID, &kName, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an Asset Group: assets of a Business Center (ad accounts by default) bundled with
members who receive roles on them.

Body keys:
  bc_id              Business Center ID
  asset_group_name   Name of the group
  assets             [{"asset_id": "...", "asset_type": "ADVERTISER"}], at most 200
                     (asset_type defaults to ADVERTISER)
  members            [{"member_id": "...", "asset_roles": {"ADVERTISER": "ADVERTISER_ROLE_ADMIN"}}],
                     at most 50; roles: ADVERTISER_ROLE_ADMIN, ADVERTISER_ROLE_OPERATOR,
                     ADVERTISER_ROLE_ANALYST; without asset_roles the platform gives
                     {"ADVERTISER": "ADVERTISER_ROLE_ADMIN"}

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --bc-id, --asset-group-name

Use --dry-run to print the merged body and exit without calling the API. The caller must be an
administrator of the Business Center.

Example:
  qzcli bc asset-group create --bc-id=7000000000000000001 --asset-group-name="EU accounts" --body='{
    "assets": [{"asset_id": "7100000000000000002"}],
    "members": [{"member_id": "6900000000000000003", "asset_roles": {"ADVERTISER": "ADVERTISER_ROLE_OPERATOR"}}]
  }')";

// The same request type parameterizes validate here and decodeMergedBody in send, so both read the
// merged body against one shape.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false,
                                .validate = api::bc::checkMergedBody<api::bc::AssetGroupCreateRequest>,
                                .mergeRecord = body::MergeRawOverrides};

Result<core::Answer<api::bc::AssetGroupCreateResponse>> send(const core::Client& c, std::string_view merged) {
  // QZ_TRY_ASSIGN returns a decode failure from send before CreateAssetGroup is reached.
  QZ_TRY_ASSIGN(auto req, api::bc::decodeMergedBody<api::bc::AssetGroupCreateRequest>(merged));
  return api::bc::CreateAssetGroup(c, req);
}

Status run(cli::Ctx& ctx) {
  // Each override pairs a body key with the flag's string as ctx.str returns it, including an
  // empty string for a flag left unset.
  return cli::runBody(ctx, kRules, {body::text("bc_id", ctx.str(kBcID)), body::text("asset_group_name", ctx.str(kName))},
                      send, [](const api::bc::AssetGroupCreateResponse& r) {
                        // The note goes to stderr and only the ID goes to stdout, so stdout can be
                        // captured as the new group's ID.
                        gofmt::errf("asset group created: %s\n", r.asset_group_id);
                        io::outln(r.asset_group_id);
                        return Status{};
                      });
}

}  // namespace asset_group_create

QZ_COMMAND(assetGroupCreateCmd, {
    .use = "create",
    .short_help = "Create an Asset Group (POST /bc/asset_group/create/)",
    .long_help = asset_group_create::kLong,
    .flags = asset_group_create::kFlags,
    .run = asset_group_create::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
