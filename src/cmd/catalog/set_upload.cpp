#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace set_upload {

constexpr cli::Flag kCatalogID{.name = "catalog-id", .usage = "E-commerce catalog ID (required)", .required = true};
constexpr cli::Flag kName{.name = "product-set-name", .usage = "Product set name, max 28 chars (required)",
                          .required = true};
constexpr cli::Flag kFile{.name = "file", .usage = "Path to CSV file with SKU IDs (required)", .required = true};
constexpr cli::Flag kFileSignature{.name = "file-signature", .usage = "MD5 hex of file (auto-computed if empty)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print fields and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogID, &kName, &kFile, &kFileSignature, &kDryRun};

constexpr std::string_view kLong = R"(Create an E-commerce product set by uploading a CSV of SKU IDs.

multipart/form-data — only supports E-commerce (ECOM) catalogs.

Required:
  --bc-id              Business Center ID
  --catalog-id         Catalog ID (the catalog must be of type ECOM)
  --product-set-name   Set name, max 28 characters, unique
  --file               Local CSV file of SKU IDs, at most 5000 rows (.csv only)

Optional:
  --file-signature     MD5 of the file in hexadecimal, which Quazel uses to verify the file's
                       integrity; computed from --file when not given
  --dry-run            Print the request fields and exit without calling the API

Example:
  qzcli catalog set upload --bc-id=B --catalog-id=C --product-set-name=top_skus \
    --file=./skus.csv --dry-run)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::catalog::SetUploadRequest req{.BcID = ctx.str(kBcIDRequired),
                                     .CatalogID = ctx.str(kCatalogID),
                                     .ProductSetName = ctx.str(kName),
                                     .FilePath = ctx.str(kFile),
                                     .FileSignature = ctx.str(kFileSignature)};
  core::LocalFile file(req.FilePath);
  if (req.FileSignature.empty() && !req.FilePath.empty()) {
    auto signature = api::catalog::ComputeFileSignature(file);
    if (!signature) return failWrap("auto-compute file_signature", signature.error());
    req.FileSignature = std::move(*signature);
    gofmt::errf("file_signature auto-computed: %s\n", req.FileSignature);
  }
  if (ctx.boolean(kDryRun)) {
    json::Node fields = json::Node::object();
    fields.set("bc_id", json::Node::fromString(req.BcID));
    fields.set("catalog_id", json::Node::fromString(req.CatalogID));
    fields.set("file", json::Node::fromString(req.FilePath));
    fields.set("file_signature", json::Node::fromString(req.FileSignature));
    fields.set("product_set_name", json::Node::fromString(req.ProductSetName));
    return cli::dryRunNode(cli::kDryRunFields, fields, cli::DryRunStyle::Plain);
  }
  QZ_TRY_ASSIGN(auto answer, api::catalog::UploadSet(s.client, req, file));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("%s  %s\n", answer.response.product_set_id, answer.response.product_set_name);
  return {};
}

}  // namespace set_upload

QZ_COMMAND(setUploadCmd, {
    .use = "upload",
    .short_help = "Create an E-commerce product set by uploading a CSV file (POST /catalog/set/upload/)",
    .long_help = set_upload::kLong,
    .flags = set_upload::kFlags,
    .run = set_upload::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
