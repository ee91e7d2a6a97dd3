/*
 * Defines the catalog product "update" command, which sends a JSON body of product changes to
 * UpdateProducts. run hands the body, the rules in kRules and the API call to runProductBody,
 * which the upload command also uses. The two commands differ only in the required field list and
 * the API function.
 */
#include "api/catalog/catalog.hpp"
#include "cli/body_command.hpp"
#include "cmd/catalog/catalog.hpp"

namespace qz::cmd::catalog {

namespace product_update {

constexpr const cli::Flag* kFlags[] = {&cli::kBody,        &cli::kBodyFromFile, &kBcIDOverride,
                                       &kCatalogIDOverride, &kFeedIDOverride,    &cli::kDryRun};

constexpr std::string_view kLong = R"(Incrementally update up to 5,000 products in a catalog.

Asynchronous: the answer carries feed_log_id ('qzcli catalog product log'). Best for small
batches and partial-field updates; the per-type products shape mirrors that of
'qzcli catalog product upload'. Required body fields: bc_id, catalog_id.

)" QZ_CATALOG_PRODUCT_BODY_HELP R"(
Example:
  qzcli catalog product update --bc-id=B --catalog-id=C --body-from-file=changes.json --dry-run)";

// advertiserIntoBody is false, so no advertiser ID is put into the body; the required field list
// comes from the API layer.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::catalog::productUpdateRequiredFields};

Status run(cli::Ctx& ctx) { return runProductBody(ctx, kRules, api::catalog::UpdateProducts); }

}  // namespace product_update

QZ_COMMAND(productUpdateCmd, {
    .use = "update",
    .short_help = "Update products in a catalog (POST /catalog/product/update/)",
    .long_help = product_update::kLong,
    .flags = product_update::kFlags,
    .run = product_update::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
