/*
 * Defines the catalog "update" command, which renames a catalog. build copies the three flags into
 * an UpdateCatalogRequest. cli::Requested sends that request with UpdateCatalog, or shows it under
 * --dry-run through kDry, and human reports the rename.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::catalog {

namespace update {

// Required; build passes the value unchanged into the request's name.
constexpr cli::Flag kName{.name = "name", .usage = "New catalog name, max 128 chars (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                            .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kName, &kDryRun};

constexpr std::string_view kLong = R"(Rename a catalog. Only the name can change: region, currency and catalog type
are fixed at creation.

A catalog that still lives under an ad account must first be migrated into a Business
Center with 'qzcli catalog capitalize'.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID
  --name         New name, max 128 characters

Example:
  qzcli catalog update --bc-id=B --catalog-id=C --name="Spring catalog" --dry-run)";

// Only the flag is set; banner, style and show keep their defaults, unlike set upload's form. The
// flag's usage says this prints the JSON body.
constexpr cli::DryRunForm kDry{.flag = kDryRun};

// Returns the request directly rather than a Result: unlike the delete commands, build makes no
// Validate call here.
api::catalog::UpdateCatalogRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.bc_id = ctx.str(kBcIDRequired), .catalog_id = ctx.str(kCatalogIDRequired), .name = ctx.str(kName)};
}

// OK goes to stderr. The stdout line takes the catalog ID from the response but the name from the
// request, and %q quotes the name.
Status human(const api::catalog::UpdateCatalogRequest& req, const api::catalog::UpdateCatalogResponse& resp) {
  io::errln("OK");
  gofmt::outf("catalog %s renamed to %q\n", resp.catalog_id, req.name);
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update a catalog name (POST /catalog/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::catalog::UpdateCatalog, update::human, update::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
