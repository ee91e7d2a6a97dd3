/*
 * Uploads a catalog's products from the address of a CSV file. run combines an optional JSON body
 * from the body flags with five override flags under kRules. It sends the result through
 * UploadProductsFile and prints the returned task through printProductTask. The shared
 * cli::kDryRun flag is listed next to the body flags.
 */
#include "api/catalog/catalog.hpp"
#include "cli/body_command.hpp"
#include "cmd/catalog/catalog.hpp"

namespace qz::cmd::catalog {

namespace product_file {

constexpr cli::Flag kFileURL{.name = "file-url", .usage = "CSV download URL"};
// The two modes are not checked locally; the string goes into the body as given.
constexpr cli::Flag kUpdateMode{.name = "update-mode", .usage = "OVERWRITE / INCREMENTAL"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody,     &cli::kBodyFromFile, &kBcIDOverride, &kCatalogIDOverride,
                                       &kFeedIDOverride, &kFileURL,          &kUpdateMode,   &cli::kDryRun};

constexpr std::string_view kLong = R"(Upload products from the address of a CSV file.

Asynchronous: the answer carries feed_log_id; poll it through /catalog/product/log/
('qzcli catalog product log'). Meant for the initial upload or a daily full upload (at most
once a day); more frequent partial updates belong to 'qzcli catalog product upload'.

Body sources (optional — flags can fully define the body):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Overrides (priority: flag > body):
  --bc-id         Business Center ID
  --catalog-id    Catalog ID
  --feed-id       Feed ID
  --file-url      CSV download URL
  --update-mode   OVERWRITE or INCREMENTAL (default INCREMENTAL on Quazel side)

  --dry-run       Print the merged body and exit without calling the API

Example:
  qzcli catalog product file --bc-id=B --catalog-id=C --feed-id=F \
    --file-url=https://example.com/products.csv --update-mode=INCREMENTAL --dry-run)";

// advertiserIntoBody is false, and the list of required body fields comes from
// productFileRequiredFields in the API layer.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::catalog::productFileRequiredFields};

Status run(cli::Ctx& ctx) {
  // Each override maps one flag to the body key of the same meaning. Per the help text a flag wins
  // over that key in the body, so --feed-id=F replaces any feed_id given in --body.
  return cli::runBody(ctx, kRules,
                      {body::text("bc_id", ctx.str(kBcIDOverride)), body::text("catalog_id", ctx.str(kCatalogIDOverride)),
                       body::text("feed_id", ctx.str(kFeedIDOverride)), body::text("file_url", ctx.str(kFileURL)),
                       body::text("update_mode", ctx.str(kUpdateMode))},
                      api::catalog::UploadProductsFile,
                      [](const api::catalog::ProductFileSummary& r) { return printProductTask(r.feed_log_id); });
}

}  // namespace product_file

QZ_COMMAND(productFileCmd, {
    .use = "file",
    .short_help = "Upload products via a CSV file URL (POST /catalog/product/file/)",
    .long_help = product_file::kLong,
    .flags = product_file::kFlags,
    .run = product_file::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
