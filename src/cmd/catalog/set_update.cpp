/*
 * Defines the catalog set "update" command, which changes the name or conditions of an existing
 * set. It runs through runSetBody like set create, but passes &kProductSetID so the
 * --product-set-id flag can set the body's product_set_id. Per the help, the check that a name or
 * conditions is present is left to the server.
 */
#include "api/catalog/catalog.hpp"
#include "cli/body_command.hpp"
#include "cmd/catalog/catalog.hpp"

namespace qz::cmd::catalog {

namespace set_update {

// Not required as a flag, because the ID may come from the body instead; the help places the
// required check on the merged body.
constexpr cli::Flag kProductSetID{.name = "product-set-id", .usage = "Product set ID (overrides body's product_set_id)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody,     &cli::kBodyFromFile, &kBcIDSetOverride, &kCatalogIDSetOverride,
                                       &kProductSetID,  &kProductSetName,    &cli::kDryRun};

constexpr std::string_view kLong = R"(Update name and/or conditions of an existing product set.

Only the fields to change need to be given; at least one of product_set_name or conditions
must be (enforced by Quazel server).

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Overrides (priority: flag > body):
  --bc-id               Business Center ID
  --catalog-id          Catalog ID
  --product-set-id      Product set ID
  --product-set-name    New set name

  --dry-run             Print the merged body and exit without calling the API

Required body fields (after merge): bc_id, catalog_id, product_set_id.

Example (rename only):
  qzcli catalog set update --bc-id=B --catalog-id=C --product-set-id=1234 \
    --product-set-name=new_name --dry-run)";

// The required list is setUpdateRequiredFields; the help names bc_id, catalog_id and
// product_set_id, and neither product_set_name nor conditions.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::catalog::setUpdateRequiredFields};

Status run(cli::Ctx& ctx) { return runSetBody(ctx, kRules, &kProductSetID, api::catalog::UpdateSet); }

}  // namespace set_update

QZ_COMMAND(setUpdateCmd, {
    .use = "update",
    .short_help = "Update a product set's name or conditions (POST /catalog/set/update/)",
    .long_help = set_update::kLong,
    .flags = set_update::kFlags,
    .run = set_update::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
