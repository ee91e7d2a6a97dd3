/*
 * Defines `catalog create`, which posts a whole catalog body under a Business Center. cli::runBody
 * reads the JSON body, overrides bc_id with the --bc-id value and runs ValidateCatalogCreateBody
 * on the result. It then either prints the merged body for --dry-run or calls CreateCatalog, and
 * on success the new catalog id is reported.
 */
#include "api/catalog/catalog.hpp"
#include "cli/body_command.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace create {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (overrides body's bc_id)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kBcID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a catalog under a Business Center.

Catalog types: E-commerce, Hotel, Flight, Destination, Entertainment, Auto-Inventory,
Auto-Model and Mini-Series. The body is given whole as JSON because it nests catalog_conf,
with an optional additional_config_list of {region_code, currency} pairs (multi-region
Mini-Series catalogs).

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Overrides:
  --bc-id       Business Center ID (flag > body)
  --dry-run     Print the merged body and exit without calling the API

Required JSON top-level fields: bc_id, name, catalog_type, catalog_conf
Required catalog_conf sub-fields: region_code, currency

catalog_type: ECOM / HOTEL / FLIGHT / DESTINATION / ENTERTAINMENT / AUTO_VEHICLE / AUTO_MODEL / MINI_SERIES
(ENTERTAINMENT and MINI_SERIES are allow-list only; Quazel decides.)

Find valid region and currency pairs with 'qzcli catalog available-country-get' and
'qzcli catalog location-currency-get'.

Example:
  qzcli catalog create --bc-id=B --dry-run \
    --body='{"name":"My catalog","catalog_type":"ECOM","catalog_conf":{"region_code":"US","currency":"USD"}}')";

// advertiserIntoBody is false, so no advertiser_id is added to this body, which the help keys by
// bc_id alone. Validation goes through ValidateCatalogCreateBody instead of a required-field list,
// because the rules include sub-fields of catalog_conf such as region_code and currency.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .validate = api::catalog::ValidateCatalogCreateBody};

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {body::text("bc_id", ctx.str(kBcID))}, api::catalog::CreateCatalog,
                      [](const api::catalog::CatalogCreateSummary& r) {
                        // The message goes to stderr and the bare catalog id alone to stdout, so
                        // the id can be captured for later catalog commands.
                        gofmt::errf("catalog created: %s\n", r.catalog_id);
                        io::outln(r.catalog_id);
                        return Status{};
                      });
}

}  // namespace create

QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a catalog (POST /catalog/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = create::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
