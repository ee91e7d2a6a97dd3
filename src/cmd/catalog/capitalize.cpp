#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace capitalize {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Target Business Center ID (required)", .required = true};
// The command's own flag: it stands in for the global --advertiser-id in the settings.
constexpr cli::Flag kAdvertiserID{.name = "advertiser-id",
                                  .usage = "Source ad account ID (falls back to global --advertiser-id)"};
constexpr cli::Flag kCatalogID{.name = "catalog-id", .usage = "Catalog ID to migrate (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                            .usage = "Print request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAdvertiserID, &kCatalogID, &kDryRun};

constexpr std::string_view kLong = R"(Migrate a catalog that lives under an ad account into a Business Center.

The caller must own the ad account and be an admin of the target Business Center,
otherwise Quazel returns an error.

Required:
  --bc-id           Target Business Center ID
  --catalog-id      Catalog ID to migrate
  --advertiser-id   Source ad account ID; also resolved from global --advertiser-id / env / config

On success the answer's data is an empty object. Give the catalog a new name with
'qzcli catalog update' and list it with 'qzcli catalog get'.

Example:
  qzcli catalog capitalize --bc-id=B --advertiser-id=A --catalog-id=C --dry-run)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::catalog::CapitalizeCatalogRequest req{
      .bc_id = ctx.str(kBcID), .advertiser_id = s.settings.AdvertiserID, .catalog_id = ctx.str(kCatalogID)};
  QZ_TRY(req.Validate());
  if (ctx.boolean(kDryRun)) {
    io::errln(cli::kDryRunBody);
    gofmt::outf("{\n  \"bc_id\": %q,\n  \"advertiser_id\": %q,\n  \"catalog_id\": %q\n}\n", req.bc_id,
                req.advertiser_id, req.catalog_id);
    return {};
  }
  QZ_TRY_ASSIGN(auto raw, api::catalog::CapitalizeCatalog(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(raw);
  io::errln("OK");
  gofmt::outf("catalog %s migrated from advertiser %s to bc %s\n", req.catalog_id, req.advertiser_id, req.bc_id);
  gofmt::errf("verify with: qzcli catalog get --bc-id=%s --catalog-id=%s\n", req.bc_id, req.catalog_id);
  return {};
}

}  // namespace capitalize

QZ_COMMAND(capitalizeCmd, {
    .use = "capitalize",
    .short_help = "Migrate a catalog from an ad account to a BC (POST /catalog/capitalize/)",
    .long_help = capitalize::kLong,
    .flags = capitalize::kFlags,
    .run = capitalize::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::catalog
