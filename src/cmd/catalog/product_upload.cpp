/*
 * Defines the catalog product "upload" command, which sends a JSON array of products to
 * UploadProducts. run goes through runProductBody exactly as the update command does, but with its
 * own required field list and API function. Per the help, only the body's top-level required
 * fields are checked before sending.
 */
#include "api/catalog/catalog.hpp"
#include "cli/body_command.hpp"
#include "cmd/catalog/catalog.hpp"

namespace qz::cmd::catalog {

namespace product_upload {

// Same flag list as the update command, in the same order: the two body sources, the three ID
// overrides and --dry-run.
constexpr const cli::Flag* kFlags[] = {&cli::kBody,        &cli::kBodyFromFile, &kBcIDOverride,
                                       &kCatalogIDOverride, &kFeedIDOverride,    &cli::kDryRun};

// The example body holds only products; bc_id and catalog_id reach the merged body through the
// --bc-id and --catalog-id flags.
constexpr std::string_view kLong = R"(Upload up to 5,000 products to a catalog as a JSON body.

Asynchronous: the answer carries feed_log_id ('qzcli catalog product log'). Meant for small
batches or fields that change at least once a day; initial or daily full uploads belong to
'qzcli catalog product file'.

The shape of the products array depends on the catalog type (E-commerce, Hotel, Flight,
Destination, Entertainment, Auto-Inventory, Auto-Model, Mini series) and is defined by
Quazel's product documentation. The body is sent unchanged; only its top-level required
fields (bc_id, catalog_id, products) are checked locally.

)" QZ_CATALOG_PRODUCT_BODY_HELP R"(
Example:
  cat > products.json <<'JSON'
  {"products": [{"sku_id": "SKU-1", "title": "Red shoe", "description": "A red shoe",
    "availability": "IN_STOCK", "brand": "Acme", "image_url": "https://example.com/1.jpg",
    "product_detail": {"condition": "NEW"},
    "price_info": {"price": 30.0, "currency": "USD"},
    "landing_page": {"landing_page_url": "https://example.com/p/1"}}]}
  JSON
  qzcli catalog product upload --bc-id=B --catalog-id=C --body-from-file=products.json --dry-run)";

// The required list is productUploadRequiredFields; the help names bc_id, catalog_id and products
// as its fields.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::catalog::productUploadRequiredFields};

Status run(cli::Ctx& ctx) { return runProductBody(ctx, kRules, api::catalog::UploadProducts); }

}  // namespace product_upload

QZ_COMMAND(productUploadCmd, {
    .use = "upload",
    .short_help = "Upload products via a JSON schema (POST /catalog/product/upload/)",
    .long_help = product_upload::kLong,
    .flags = product_upload::kFlags,
    .run = product_upload::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
