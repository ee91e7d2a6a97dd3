/*
 * Defines the catalog set "delete" command, which removes product sets by ID. cli::Requested ties
 * build, DeleteProductSets, human and kDryBodyOnly together. build turns the flags into a
 * SetDeleteRequest and validates it, and human prints the IDs in the response.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::catalog {

namespace set_delete {

// A StringSlice flag: each --product-set-id adds one entry, so the 1-10 bound in the usage counts
// repetitions of the flag.
constexpr cli::Flag kProductSetID{.name = "product-set-id", .kind = cli::FlagKind::StringSlice,
                                  .usage = "Product set ID (repeat for multiple, 1-10)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kProductSetID, &kDryRunBodyOnly};

constexpr std::string_view kLong = R"(Delete one or more product sets in a catalog under a Business Center.

Required:
  --bc-id            Business Center ID
  --catalog-id       Catalog ID
  --product-set-id   Product set ID, repeatable, 1-10 IDs

  --dry-run          Print the body and exit without calling the API

Example:
  qzcli catalog set delete --bc-id=B --catalog-id=C --product-set-id=1865 --product-set-id=1791 --dry-run)";

Result<api::catalog::SetDeleteRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::catalog::SetDeleteRequest req{.bc_id = ctx.str(kBcIDRequired),
                                     .catalog_id = ctx.str(kCatalogIDRequired),
                                     .product_set_ids = ctx.list(kProductSetID)};
  // QZ_TRY returns early with Validate's failure, so build yields that error instead of a request.
  QZ_TRY(req.Validate());
  return req;
}

// The count on stderr comes from the response's product_set_ids, not the request. Each ID then
// goes to stdout on its own line, so stdout holds a plain ID list.
Status human(const api::catalog::SetDeleteRequest&, const api::catalog::SetDeleteResponse& resp) {
  const auto& ids = resp.product_set_ids;
  gofmt::errf("deleted %d product set(s)\n", ids.size());
  for (const auto& id : ids) io::outln(id);
  return {};
}

}  // namespace set_delete

QZ_COMMAND(setDeleteCmd, {
    .use = "delete",
    .short_help = "Delete product sets (POST /catalog/set/delete/)",
    .long_help = set_delete::kLong,
    .flags = set_delete::kFlags,
    .run = cli::Requested<set_delete::build, api::catalog::DeleteProductSets, set_delete::human, kDryBodyOnly>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
