/*
 * Fetches insights on how a catalog's products match trending categories. call builds an optional
 * category filter from --category-id and sends it, with the BC and catalog IDs, to
 * GetInsightCategories. human numbers each returned category and prints its three level names,
 * product count and availability percentage.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace insight_category_get {

constexpr cli::Flag kCatalogID{.name = "catalog-id", .usage = "ECOM Catalog ID (required)", .required = true};
// StringSlice, so ctx.list yields the separate IDs. The 50-ID cap appears only in the usage and is
// not checked here.
constexpr cli::Flag kCategoryID{.name = "category-id", .kind = cli::FlagKind::StringSlice,
                                .usage = "Category IDs to filter by (comma-separated, max 50)"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogID, &kCategoryID};

constexpr std::string_view kLong = R"(Get how many of a catalog's products match the top 50 trending product
categories on Quazel, with the products' availability percentage.

The catalog must be an E-commerce catalog with at least 20 products. Insights become
available 24 hours after at least 20 products are uploaded and refresh daily at about
04:00 UTC. Valid category ids come from 'qzcli catalog insight filter get
--filter-type=CATEGORY_ID'.

Required:
  --bc-id         Business Center ID
  --catalog-id    E-commerce catalog ID

Optional:
  --category-id   Category IDs (max 50), each three level ids joined by "#"

Example:
  qzcli catalog insight-category-get --bc-id=B --catalog-id=C \
    --category-id='600001#600002#600003,600010#600011#600012')";

Result<core::Answer<api::catalog::InsightCategoryGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  std::optional<api::catalog::InsightCategoryFilter> filter;
  // The filter is set only when at least one category ID was given, so an absent flag sends no
  // filter at all rather than a filter holding an empty list.
  if (!ctx.list(kCategoryID).empty()) filter = api::catalog::InsightCategoryFilter{.category_ids = ctx.list(kCategoryID)};
  return api::catalog::GetInsightCategories(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogID), filter);
}

Status human(const api::catalog::InsightCategoryGetResponse& resp) {
  const auto& items = resp.category_insights;
  // The notice is only a hint; the loop below then runs zero times.
  if (items.empty())
    io::errln("no category insights returned (catalog may have <20 products or insights not yet generated)");
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    // Without level_info the levels column is an empty string, so the line keeps its shape.
    const std::string levels =
        it.level_info ? gofmt::sprintf("%s / %s / %s", it.level_info->level_name_1, it.level_info->level_name_2,
                                       it.level_info->level_name_3)
                      : std::string();
    // Numbering starts at 1 from the loop index, and the rate is multiplied by 100 for the
    // percentage: a rate of 0.456 prints as availability=45.60%.
    gofmt::outf("#%d  %s  %s  products=%d  availability=%.2f%%\n", i + 1, it.category_id, levels,
                it.total_product_count, it.product_availability_rate * 100);
  }
  return {};
}

}  // namespace insight_category_get

QZ_COMMAND(insightCategoryGetCmd, {
    .use = "insight-category-get",
    .short_help = "Get trending catalog product categories (GET /catalog/insight/category/get/)",
    .long_help = insight_category_get::kLong,
    .flags = insight_category_get::kFlags,
    .run = cli::Answered<insight_category_get::call, insight_category_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
