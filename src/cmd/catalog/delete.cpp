/*
 * Defines `catalog delete`, which removes a catalog by Business Center and catalog id. build fills
 * a DeleteCatalogRequest from the two required flags. cli::Requested either prints it for
 * --dry-run or sends it with DeleteCatalog, and human confirms the deletion.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::catalog {

namespace delete_ {

constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                            .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kDryRun};

constexpr std::string_view kLong = R"(Delete a catalog.

Deletion is irreversible: the catalog's products, lexicons and ad eligibility are removed
with it.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID

Example:
  qzcli catalog delete --bc-id=B --catalog-id=C --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

// The session is unused: neither id comes from the settings, in line with the Client access.
api::catalog::DeleteCatalogRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.bc_id = ctx.str(kBcIDRequired), .catalog_id = ctx.str(kCatalogIDRequired)};
}

Status human(const api::catalog::DeleteCatalogRequest&, const api::catalog::DeleteCatalogResponse& resp) {
  io::errln("OK");
  // The deleted id is read from the response, not the request, so it shows what the API reports.
  gofmt::outf("catalog %s deleted\n", resp.catalog_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a catalog (POST /catalog/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::catalog::DeleteCatalog, delete_::human, delete_::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
