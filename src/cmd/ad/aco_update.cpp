/*
 * Defines `ad aco update`, which sends a JSON body to api::ad::UpdateACO. run hands cli::runBody
 * four things: kRules, with required fields from api::ad::acoUpdateRequiredFields; one override
 * built from the --adgroup-id flag; the API function; and a fixed success message. The flag set
 * kACOWriteFlags and kACOAdgroupID come from cmd/ad/aco.hpp.
 */
#include "cli/command.hpp"
#include "cmd/ad/aco.hpp"

namespace qz::cmd::ad {

namespace aco_update {

constexpr std::string_view kLong = R"(Update Smart Creative (ACO) ad creatives.

Incremental updates: set "patch_update": true in the body.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides
  --adgroup-id      Override body's adgroup_id

Use --dry-run to print the merged body and exit without calling the API.

Notes:
  - The response is a MOCK (an echo of the request): call 'qzcli ad aco get' 2-3 seconds later.
  - Even with patch_update true, array fields must carry all their existing elements plus
    the changed ones; missing entries may be reset to defaults or null.
  - Creatives of Auvana campaigns cannot be updated here, and automatically generated ad
    names cannot be changed.

Example:
  qzcli ad aco update --adgroup-id=123 --body='{"patch_update":true,"title_list":[{"title":"New title"}]}')";

constexpr cli::BodyRules kRules{.required = api::ad::acoUpdateRequiredFields};

Status run(cli::Ctx& ctx) {
  // body::text pairs the body key adgroup_id with the flag value. Per the help, flags win over the
  // body. A fixed message is used because the help says the response only echoes the request.
  return cli::runBody(ctx, kRules, {body::text("adgroup_id", ctx.str(kACOAdgroupID))}, api::ad::UpdateACO,
                      "ACO update call accepted (response is a MOCK; call 'qzcli ad aco get' in 2-3s for real data)");
}

}  // namespace aco_update

QZ_COMMAND(acoUpdateCmd, {
    .use = "update",
    .short_help = "Update Smart Creative materials (POST /ad/aco/update/)",
    .long_help = aco_update::kLong,
    .flags = kACOWriteFlags,
    .run = aco_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ad
