/*
 * Defines the catalog set "product-get" command, which pages through the products in one product
 * set. call passes the IDs and the page and page size values to GetSetProducts. human hands the
 * items, an empty-list message and the page info to output::PrintList, along with a lambda that
 * prints each product.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace set_product_get {

constexpr cli::Flag kProductSetID{.name = "product-set-id", .usage = "Product set ID (required)", .required = true};
// An Int flag; per the help, the default of 20 is applied on the server's side, not set here.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size (default 20)"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kProductSetID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List products inside a specific product set.

Required:
  --bc-id            Business Center ID
  --catalog-id       Catalog ID
  --product-set-id   Product set ID

Optional:
  --page             Page number (default 1 on Quazel's side)
  --page-size        Page size (default 20 on Quazel's side)

Example:
  qzcli catalog set product-get --bc-id=B --catalog-id=C --product-set-id=1234 --human)";

Result<core::Answer<api::catalog::SetProductGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Page and page size are passed as ctx.integer reads them, whether or not the flags were given.
  return api::catalog::GetSetProducts(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired),
                                      ctx.str(kProductSetID), ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::catalog::SetProductGetResponse& resp) {
  return output::PrintList(resp.Items(), "no products in this set", output::Page(resp.page_info),
                           [](const api::catalog::SetProductEntry& p) {
                             // Product types carry their ID in different fields, so the candidates
                             // are tried in the order sku, hotel, flight, destination and vehicle
                             // ID, with product_id turned into text by gofmt::v last. For example,
                             // an entry with an empty sku_id and hotel_id H1 shows H1.
                             const std::string id = api::catalog::firstNonEmpty(
                                 {p.sku_id, p.hotel_id, p.flight_id, p.destination_id, p.vehicle_id,
                                  gofmt::v(p.product_id)});
                             // The product name is cut with output::Truncate at 60 and follows the
                             // chosen ID.
                             gofmt::outf("%s  %s\n", id, output::Truncate(p.product_name, 60));
                           });
}

}  // namespace set_product_get

QZ_COMMAND(setProductGetCmd, {
    .use = "product-get",
    .short_help = "List products in a product set (GET /catalog/set/product/get/)",
    .long_help = set_product_get::kLong,
    .flags = set_product_get::kFlags,
    .run = cli::Answered<set_product_get::call, set_product_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
