/*
 * Defines the catalog set "upload" command, which creates an E-commerce product set from a local
 * CSV file sent as a form. build reads the flags into an Upload and computes the file signature
 * when none was given. cli::Requested then uses send to post the form and file through UploadSet,
 * kDry to show the fields on --dry-run, and human to print the new set. send, dryFields and human
 * all take the Upload type that build returns.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace set_upload {

// This command declares its own catalog-id flag, whose usage names the E-commerce limit, instead
// of using kCatalogIDRequired.
constexpr cli::Flag kCatalogID{.name = "catalog-id", .usage = "E-commerce catalog ID (required)", .required = true};
constexpr cli::Flag kName{.name = "product-set-name", .usage = "Product set name, max 28 chars (required)",
                          .required = true};
constexpr cli::Flag kFile{.name = "file", .usage = "Path to CSV file with SKU IDs (required)", .required = true};
// Optional; when it is empty, build computes the signature from the file.
constexpr cli::Flag kFileSignature{.name = "file-signature", .usage = "MD5 hex of file (auto-computed if empty)"};
// A command-local dry-run flag; kDry refers to it, and what it prints are the DryRunFields below.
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

// The form, and the file it sends: the file is read for a signature that was not given before
// the dry run, which shows it, and what was read is sent.
struct Upload {
  api::catalog::SetUploadRequest req;
  // Built from the same --file value as req.FilePath; this one object is hashed in build and
  // passed to UploadSet in send.
  core::LocalFile file;
};

Result<Upload> build(cli::Ctx& ctx, cli::Session&) {
  Upload u{.req = {.BcID = ctx.str(kBcIDRequired),
                   .CatalogID = ctx.str(kCatalogID),
                   .ProductSetName = ctx.str(kName),
                   .FilePath = ctx.str(kFile),
                   .FileSignature = ctx.str(kFileSignature)},
           .file = core::LocalFile(ctx.str(kFile))};
  // The signature is computed only when none was given and the path is not empty, so an empty
  // --file value skips the computation.
  if (u.req.FileSignature.empty() && !u.req.FilePath.empty()) {
    auto signature = api::catalog::ComputeFileSignature(u.file);
    // A failure to compute the signature ends build with the error wrapped under the step's name,
    // so no Upload is produced.
    if (!signature) return failWrap("auto-compute file_signature", signature.error());
    u.req.FileSignature = std::move(*signature);
    // The computed value is printed on stderr, leaving stdout for the response line.
    gofmt::errf("file_signature auto-computed: %s\n", u.req.FileSignature);
  }
  return u;
}

// Sends the request fields together with the LocalFile held in the same Upload.
Result<core::Answer<api::catalog::SetUploadResponse>> send(const core::Client& c, Upload& u) {
  return api::catalog::UploadSet(c, u.req, u.file);
}

// The dry run's fields, in name order.
struct DryRunFields {
  std::string bc_id, catalog_id, file, file_signature, product_set_name;
};
// QZ_JSON lists the members in the same order as they are declared, which is already name order.
QZ_JSON(DryRunFields, bc_id, catalog_id, file, file_signature, product_set_name)
DryRunFields dryFields(const Upload& u) {
  return {u.req.BcID, u.req.CatalogID, u.req.FilePath, u.req.FileSignature, u.req.ProductSetName};
}
// Uses the plain style with the fields banner; dryRunShows<dryFields> turns the Upload into the
// DryRunFields above, so the file_signature shown is the one build computed.
constexpr cli::DryRunForm kDry{.flag = kDryRun,
                               .banner = cli::kDryRunFields,
                               .style = cli::DryRunStyle::Plain,
                               .show = cli::dryRunShows<dryFields>};

// Prints the new set's ID and name from the response; the Upload argument is not used.
Status human(const Upload&, const api::catalog::SetUploadResponse& r) {
  gofmt::outf("%s  %s\n", r.product_set_id, r.product_set_name);
  return {};
}

}  // namespace set_upload

QZ_COMMAND(setUploadCmd, {
    .use = "upload",
    .short_help = "Create an E-commerce product set by uploading a CSV file (POST /catalog/set/upload/)",
    .long_help = set_upload::kLong,
    .flags = set_upload::kFlags,
    .run = cli::Requested<set_upload::build, set_upload::send, set_upload::human, set_upload::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
