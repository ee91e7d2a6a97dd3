/*
 * Lists the catalogs of a Business Center, optionally narrowed to one catalog, a page at a time.
 * call passes the BC ID, the optional catalog ID and both paging integers to GetCatalog. human
 * hands output::PrintList the list, an empty-result notice and the response's page info, with a
 * lambda that prints one line per catalog.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace get {

// Optional here, unlike kCatalogIDRequired, so the command also runs with no catalog ID and the
// value is passed on as given.
constexpr cli::Flag kCatalogID{.name = "catalog-id", .usage = "Catalog ID (optional, single-catalog filter)"};
// The 1-1000 range is stated only in the usage; call passes the integer on without checking it.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the catalogs of a Business Center, or the one named by --catalog-id.

Since API version 1.3 a catalog's name is catalog_name (formerly name), ad_creation_eligible
(NOT_AVAILABLE / AVAILABLE) tells whether ads can be created from it, and
additional_config_list appears for Mini-Series catalogs.

Required:
  --bc-id        Business Center ID

Optional:
  --catalog-id   One catalog only
  --page         Page number (default 1)
  --page-size    Page size 1-1000 (default 10)

Example:
  qzcli catalog get --bc-id=B --page-size=50)";

Result<core::Answer<api::catalog::GetCatalogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetCatalog(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogID),
                                  ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::catalog::GetCatalogResponse& resp) {
  return output::PrintList(resp.list, "no catalogs found (check --bc-id)", output::Page(resp.page_info),
                           [](const api::catalog::Catalog& c) {
                             // catalog_conf may be absent. value_or then substitutes a default
                             // CatalogConf, so country, currency and channel print that default's
                             // values and nothing absent is dereferenced.
                             const api::catalog::CatalogConf conf = c.catalog_conf.value_or(api::catalog::CatalogConf{});
                             gofmt::outf("%s  %s  type=%s  region=%s  currency=%s  channel=%s  ad_eligible=%s\n",
                                         c.catalog_id, c.catalog_name, c.catalog_type, conf.country, conf.currency,
                                         conf.channel, c.ad_creation_eligible);
                           });
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List catalogs under a BC (GET /catalog/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
