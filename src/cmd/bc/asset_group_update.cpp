/*
 * Updates an Asset Group's name, assets or members from a JSON body merged with five flag
 * overrides. run builds the overrides, including update_entity and action, and passes them with
 * kRules, send and a printer to cli::runBody. send decodes the merged body into an update request,
 * sends it with UpdateAssetGroup, and wraps the request together with the raw reply in an Answer,
 * so the printer confirms from what was sent. Per the help, the platform enforces which entity
 * needs which action and body key.
 */
#include "api/bc/bc.hpp"
#include "cli/body_command.hpp"
#include "core/body_raw.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace asset_group_update {

using cli::FlagKind;

// Marked required, so the command needs these as flags even when the body holds the same keys.
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (overrides body's bc_id)", .required = true};
constexpr cli::Flag kGroupID{.name = "asset-group-id", .usage = "Asset group ID (overrides body's asset_group_id)", .required = true};
constexpr cli::Flag kEntity{.name = "update-entity", .usage = "ASSET / MEMBER / NAME", .required = true};
// action and asset-group-name are optional because each applies only to some update entities.
constexpr cli::Flag kAction{.name = "action", .usage = "ADD / DELETE (for ASSET and MEMBER)"};
constexpr cli::Flag kName{.name = "asset-group-name", .usage = "New name (for NAME)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kBcID, &kGroupID, &kEntity, &kAction, &kName, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update an Asset Group: its name, its assets or its members.

  --update-entity=NAME     needs --asset-group-name
  --update-entity=ASSET    needs --action=ADD|DELETE and the body's "assets"
  --update-entity=MEMBER   needs --action=ADD|DELETE and the body's "members"
The platform enforces these combinations. Items have the form of 'qzcli bc asset-group create'.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --bc-id, --asset-group-id, --update-entity, --action, --asset-group-name

Use --dry-run to print the merged body and exit without calling the API. The caller must be an
administrator of the Business Center.

Example:
  qzcli bc asset-group update --bc-id=7000000000000000001 --asset-group-id=7400000000000000006 \
    --update-entity=ASSET --action=ADD --body='{"assets": [{"asset_id": "7100000000000000007"}]}')";

constexpr cli::BodyRules kRules{.advertiserIntoBody = false,
                                .validate = api::bc::checkMergedBody<api::bc::AssetGroupUpdateRequest>,
                                .mergeRecord = body::MergeRawOverrides};

// The answer is not decoded: the request itself stands for it in the confirmation.
Result<core::Answer<api::bc::AssetGroupUpdateRequest>> send(const core::Client& c, std::string_view merged) {
  QZ_TRY_ASSIGN(auto req, api::bc::decodeMergedBody<api::bc::AssetGroupUpdateRequest>(merged));
  // A failed call returns its error here, before the Answer is built; on success the reply is kept
  // only as raw.
  QZ_TRY_ASSIGN(auto raw, api::bc::UpdateAssetGroup(c, req));
  // req is moved into the Answer after its last use in the call above.
  return core::Answer<api::bc::AssetGroupUpdateRequest>{std::move(req), std::move(raw)};
}

Status run(cli::Ctx& ctx) {
  body::Overrides overrides{body::text("bc_id", ctx.str(kBcID)), body::text("asset_group_id", ctx.str(kGroupID)),
                            body::text("update_entity", ctx.str(kEntity)), body::text("action", ctx.str(kAction)),
                            body::text("asset_group_name", ctx.str(kName))};
  // The printer receives the request, so the entity and group ID it shows are the merged values
  // that were sent; it writes only to stderr, leaving stdout empty on success.
  return cli::runBody(ctx, kRules, std::move(overrides), send, [](const api::bc::AssetGroupUpdateRequest& r) {
    gofmt::errf("asset group %s updated (entity=%s)\n", r.asset_group_id, r.update_entity);
    return Status{};
  });
}

}  // namespace asset_group_update

QZ_COMMAND(assetGroupUpdateCmd, {
    .use = "update",
    .short_help = "Update an Asset Group (POST /bc/asset_group/update/)",
    .long_help = asset_group_update::kLong,
    .flags = asset_group_update::kFlags,
    .run = asset_group_update::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
