/*
 * Lists the products of a catalog with paging, ID filters and optional order and condition
 * objects. call builds a ProductGetRequest from the flags and decodes --order and --conditions as
 * JSON when they are given. It then sends the request through GetProducts. human passes the list
 * and page info to output::PrintList, whose lambda picks an ID and a name for each product and
 * prints one line per product.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace product_get {

using cli::FlagKind;

// The 500 cap and the help's page times page-size limit of 10000 are not checked here.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10, max 500)"};
constexpr cli::Flag kProductID{.name = "product-id", .kind = FlagKind::StringSlice,
                               .usage = "Filter by product IDs (max 1000)"};
// The help says --product-id and --sku-id exclude each other, but both lists go into the request
// as given.
constexpr cli::Flag kSkuID{.name = "sku-id", .kind = FlagKind::StringSlice, .usage = "Filter by SKU IDs (max 1000)"};
constexpr cli::Flag kProductSetID{.name = "product-set-id", .kind = FlagKind::StringSlice,
                                  .usage = "Filter by product set IDs (max 100)"};
// Both JSON flags are plain strings here and become typed objects only in call.
constexpr cli::Flag kOrder{.name = "order", .usage = "Order JSON object"};
constexpr cli::Flag kConditions{.name = "conditions", .usage = "Conditions JSON object"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kPage,  &kPageSize,
                                       &kProductID,    &kSkuID,             &kProductSetID, &kOrder, &kConditions};

constexpr std::string_view kLong = R"(List the products of a catalog. Supports filtering by IDs and complex condition / order objects.

Required:
  --bc-id            Business Center ID
  --catalog-id       Catalog ID

Optional:
  --page             Page number (default 1)
  --page-size        Page size (default 10, max 500); page * page_size must be <= 10000
  --product-id       Up to 1000 product IDs, comma-separated (excludes --sku-id)
  --sku-id           Up to 1000 SKU IDs, comma-separated (excludes --product-id)
  --product-set-id   Up to 100 product set IDs
  --order            Order JSON object, e.g.
                       '{"order_condition":"PRODUCT_AVAILABILITY"}'
                       '{"custom_order":[{"field":"price","type":"ASC"}]}'
  --conditions       Conditions JSON object, e.g.
                       '{"and":[{"field":"price","operator":"GTE","values":["50"]}]}'
                     operators: EQ, NE, GT, GTE, LT, LTE, RNG, WILDCARD, NOT_WILDCARD, PREFIX,
                     EXIST, IN, NOT_IN

JSON output is the full Quazel response, with the per-catalog-type keys (hotel_id, flight_id,
vehicle_id, series_id and others); --human shows one line per product.

Example:
  qzcli catalog product get --bc-id=B --catalog-id=C --page-size=50 \
    --conditions='{"and":[{"field":"price","operator":"GTE","values":["50"]}]}')";

Result<core::Answer<api::catalog::ProductGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The list filters are copied as given, so empty lists are present in the request too.
  api::catalog::ProductGetRequest req{
      .BcID = ctx.str(kBcIDRequired),
      .CatalogID = ctx.str(kCatalogIDRequired),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
      .ProductIDs = ctx.list(kProductID),
      .SkuIDs = ctx.list(kSkuID),
      .ProductSetIDs = ctx.list(kProductSetID),
  };
  // The decode runs only for a non-empty string, so an absent --order leaves req.Order at its
  // default. Malformed JSON makes QZ_TRY_ASSIGN return the error with the given message, and
  // GetProducts is never called.
  if (const auto& text = ctx.str(kOrder); !text.empty()) {
    QZ_TRY_ASSIGN(req.Order, json::decodeUser<api::catalog::ProductGetOrder>(text, "--order is not valid JSON"));
  }
  // The same rule holds for --conditions. It is decoded after --order, so when both are malformed
  // only the --order error is reported.
  if (const auto& text = ctx.str(kConditions); !text.empty()) {
    QZ_TRY_ASSIGN(req.Conditions,
                  json::decodeUser<api::catalog::ProductGetConditions>(text, "--conditions is not valid JSON"));
  }
  return api::catalog::GetProducts(s.client, req);
}

Status human(const api::catalog::ProductGetResponse& resp) {
  return output::PrintList(
      resp.list, "no products in this catalog (check filters and catalog_id)", output::Page(resp.page_info),
      [](const api::catalog::ProductEntry& p) {
        // The ID column takes the first non-empty of the type-specific keys in this order, with
        // product_id last. An E-commerce row with sku_id S1 shows S1, while a hotel row with an
        // empty sku_id shows its hotel_id.
        const std::string id = api::catalog::firstNonEmpty({p.sku_id, p.hotel_id, p.flight_id, p.destination_id,
                                                            p.vehicle_id, p.series_id, gofmt::v(p.product_id)});
        // The name likewise falls back from title to series_name to name, and Truncate then bounds
        // it at 40 for the column.
        const std::string name = api::catalog::firstNonEmpty({p.title, p.series_name, p.name});
        // A missing audit object leaves the audit column empty instead of being dereferenced.
        gofmt::outf("%s  %s  audit=%s  avail=%s\n", id, output::Truncate(name, 40),
                    p.audit ? p.audit->audit_status : std::string(), p.availability);
      });
}

}  // namespace product_get

QZ_COMMAND(productGetCmd, {
    .use = "get",
    .short_help = "List products in a catalog (GET /catalog/product/get/)",
    .long_help = product_get::kLong,
    .flags = product_get::kFlags,
    .run = cli::Answered<product_get::call, product_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
