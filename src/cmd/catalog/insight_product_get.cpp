/*
 * Fetches trending products of a catalog, optionally filtered by category, brand or availability.
 * call collects the three repeatable lists and builds a filter only when any of them has values.
 * It then passes that filter to GetInsightProducts. human numbers each product and prints its ID,
 * brand, availability, formatted price and title.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace insight_product_get {

using cli::FlagKind;

constexpr cli::Flag kCategoryID{.name = "category-id", .kind = FlagKind::StringSlice,
                                .usage = "Quazel category ID (repeat, max 50)"};
// Like the other two filters, this one is a StringSlice; the 50 cap is stated only in the usage.
constexpr cli::Flag kBrand{.name = "brand", .kind = FlagKind::StringSlice, .usage = "Product brand name (repeat, max 50)"};
constexpr cli::Flag kAvailability{.name = "availability", .kind = FlagKind::StringSlice,
                                  .usage = "Availability status (repeat)"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kCategoryID, &kBrand, &kAvailability};

constexpr std::string_view kLong = R"(Get up to 50 trending products of an E-commerce catalog, ordered by popularity.

Same availability as the other insights: at least 20 products, available 24 hours after
upload, refreshed daily at about 04:00 UTC.

Required:
  --bc-id          Business Center ID
  --catalog-id     Catalog ID

Optional filters (when given, at least one must be non-empty; Quazel checks it):
  --category-id    Quazel category IDs (max 50)
  --brand          Brand names (max 50)
  --availability   IN_STOCK, AVAILABLE_FOR_ORDER, PREORDER, OUT_OF_STOCK or DISCONTINUED

Example:
  qzcli catalog insight product get --bc-id=B --catalog-id=C \
    --availability=IN_STOCK --availability=PREORDER)";

Result<core::Answer<api::catalog::InsightProductGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  std::optional<api::catalog::InsightProductFilter> filter;
  // Each list is read from the context once, and the same reference serves both the emptiness test
  // and the filter.
  const auto &categories = ctx.list(kCategoryID), &brands = ctx.list(kBrand), &availabilities = ctx.list(kAvailability);
  // One non-empty list is enough to send a filter, and the empty lists go into it too, in the
  // order categories, brands, availabilities. With only --brand=X, the filter holds an empty
  // category list, {X} and an empty availability list.
  if (!categories.empty() || !brands.empty() || !availabilities.empty())
    filter = api::catalog::InsightProductFilter{categories, brands, availabilities};
  return api::catalog::GetInsightProducts(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired), filter);
}

Status human(const api::catalog::InsightProductGetResponse& resp) {
  const auto& items = resp.product_insights;
  // No notice is printed for an empty result; the loop simply emits nothing.
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& p = items[i];
    // A missing price leaves the column blank. A present one prints with two decimals and its
    // currency, so 19.9 with USD gives price=19.90 USD.
    const std::string price = p.price ? gofmt::sprintf("%.2f %s", p.price->price, p.price->currency) : std::string();
    gofmt::outf("#%d  %s  brand=%s  availability=%s  price=%s  title=%s\n", i + 1, p.product_id, p.brand,
                p.availability, price, p.title);
  }
  return {};
}

}  // namespace insight_product_get

QZ_COMMAND(insightProductGetCmd, {
    .use = "get",
    .short_help = "Get trending catalog products (GET /catalog/insight/product/get/)",
    .long_help = insight_product_get::kLong,
    .flags = insight_product_get::kFlags,
    .run = cli::Answered<insight_product_get::call, insight_product_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
