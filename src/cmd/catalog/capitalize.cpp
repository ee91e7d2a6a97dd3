/*
 * Defines `catalog capitalize`, which moves a catalog from an ad account into a Business Center.
 * build collects the three ids into a CapitalizeCatalogRequest and validates it. cli::Requested
 * then either prints the hand-written body from dryBody when --dry-run is set or posts the request
 * with CapitalizeCatalog. human reports the move from the request alone, since the answer's data
 * is an empty object.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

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

// Takes the advertiser from the session settings, which this command's own --advertiser-id flag
// feeds; a failing Validate returns its error through QZ_TRY instead of a request.
Result<api::catalog::CapitalizeCatalogRequest> build(cli::Ctx& ctx, cli::Session& s) {
  api::catalog::CapitalizeCatalogRequest req{
      .bc_id = ctx.str(kBcID), .advertiser_id = s.settings.AdvertiserID, .catalog_id = ctx.str(kCatalogID)};
  QZ_TRY(req.Validate());
  return req;
}

// The body written out by hand, its texts quoted as %q quotes them.
std::string dryBody(const api::catalog::CapitalizeCatalogRequest& r) {
  // With bc B, advertiser A and catalog C this prints a three-line object holding "bc_id": "B",
  // "advertiser_id": "A" and "catalog_id": "C", always in that order.
  return gofmt::sprintf("{\n  \"bc_id\": %q,\n  \"advertiser_id\": %q,\n  \"catalog_id\": %q\n}\n", r.bc_id,
                        r.advertiser_id, r.catalog_id);
}
constexpr cli::DryRunForm kDry{.flag = kDryRun, .show = cli::dryRunShows<dryBody>};

// "OK" and the verify hint go to stderr; only the migration line goes to stdout.
Status human(const api::catalog::CapitalizeCatalogRequest& req) {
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
    .run = cli::Requested<capitalize::build, api::catalog::CapitalizeCatalog, capitalize::human, capitalize::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::catalog
