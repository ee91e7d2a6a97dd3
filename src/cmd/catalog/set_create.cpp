/*
 * Defines the catalog set "create" command, which builds a product set from a JSON conditions
 * body. run hands the body source, kRules and CreateSet to runSetBody, the same helper the set
 * update command uses. Here the ID flag argument is nullptr, since the set being created has no
 * product set ID yet.
 */
#include "api/catalog/catalog.hpp"
#include "cli/body_command.hpp"
#include "cmd/catalog/catalog.hpp"

namespace qz::cmd::catalog {

namespace set_create {

// These are the set-specific overrides (kBcIDSetOverride, kCatalogIDSetOverride), not the product
// ones, and kProductSetName lets a flag set the name over the body's value.
constexpr const cli::Flag* kFlags[] = {&cli::kBody,           &cli::kBodyFromFile, &kBcIDSetOverride,
                                       &kCatalogIDSetOverride, &kProductSetName,    &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a product set by conditions.

The body holds the nested conditions object (and/or with field/operation/value tuples), so
the input is a JSON body plus a few override flags.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Overrides (priority: flag > body):
  --bc-id               Business Center ID
  --catalog-id          Catalog ID
  --product-set-name    Set name (max 28 chars, must be unique)

  --dry-run             Print the merged body and exit without calling the API

Required body fields (after merge): bc_id, catalog_id, product_set_name, conditions.

Example:
  cat > set.json <<'JSON'
  {"conditions": {"and": [
    {"field": "price", "operation": "GTE", "value": 50},
    {"field": "brand", "operation": "I_CONTAIN", "value": ["Acme"]}]}}
  JSON
  qzcli catalog set create --body-from-file=set.json --bc-id=B --catalog-id=C \
    --product-set-name=premium_us --dry-run)";

// The help lists bc_id, catalog_id, product_set_name and conditions as required after the merge.
// Each can come from the body, and all but conditions can also come from a flag.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::catalog::setCreateRequiredFields};

Status run(cli::Ctx& ctx) { return runSetBody(ctx, kRules, nullptr, api::catalog::CreateSet); }

}  // namespace set_create

QZ_COMMAND(setCreateCmd, {
    .use = "create",
    .short_help = "Create a product set by conditions (POST /catalog/set/create/)",
    .long_help = set_create::kLong,
    .flags = set_create::kFlags,
    .run = set_create::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
