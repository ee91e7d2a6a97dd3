#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewClient(ctx));
  const api::catalog::DeleteCatalogRequest req{.bc_id = ctx.str(kBcIDRequired),
                                               .catalog_id = ctx.str(kCatalogIDRequired)};
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req);
  QZ_TRY_ASSIGN(auto answer, api::catalog::DeleteCatalog(s.client, req));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  io::errln("OK");
  gofmt::outf("catalog %s deleted\n", answer.response.catalog_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a catalog (POST /catalog/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = delete_::run,
});

}  // namespace qz::cmd::catalog
