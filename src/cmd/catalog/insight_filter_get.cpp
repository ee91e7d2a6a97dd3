/*
 * Fetches the values available for filtering a catalog's product insights. call passes the IDs,
 * the filter type and both paging integers to GetInsightFilter. human prints whatever value lists
 * the response carries, one value per line, each prefixed with its kind.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace insight_filter_get {

// The three listed types are not checked locally; the string goes to GetInsightFilter as given.
constexpr cli::Flag kFilterType{.name = "filter-type", .usage = "CATEGORY_ID / BRAND / AVAILABILITY (required)",
                                .required = true};
// Defined locally because this endpoint's usage states a 1-200 range rather than the catalog
// listing's 1-1000. The value itself is not range-checked here.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-200 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kFilterType, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get the filters available for product insights on a catalog.

Same availability as the insights themselves: an E-commerce catalog with at least 20
products, available 24 hours after upload, refreshed daily at about 04:00 UTC. The answer
carries no paging data.

Required:
  --bc-id         Business Center ID
  --catalog-id    Catalog ID
  --filter-type   CATEGORY_ID, BRAND or AVAILABILITY

Optional:
  --page          Page number (default 1)
  --page-size     Page size 1-200 (default 10)

Example:
  qzcli catalog insight filter get --bc-id=B --catalog-id=C --filter-type=AVAILABILITY --page-size=200)";

Result<core::Answer<api::catalog::InsightFilterGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetInsightFilter(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired),
                                        ctx.str(kFilterType), ctx.integer(kPage), ctx.integer(kPageSize));
}

// Brands print first, then availabilities, then category IDs. Empty lists add no lines, and
// because there is no empty notice, an empty response prints nothing at all.
Status human(const api::catalog::InsightFilterGetResponse& r) {
  for (const auto& b : r.brands) gofmt::outf("brand=%s\n", b);
  for (const auto& a : r.availabilities) gofmt::outf("availability=%s\n", a);
  for (const auto& c : r.categories) gofmt::outf("category_id=%s\n", c.category_id);
  return {};
}

}  // namespace insight_filter_get

QZ_COMMAND(insightFilterGetCmd, {
    .use = "get",
    .short_help = "Get filters for catalog product insights (GET /catalog/insight/filter/get/)",
    .long_help = insight_filter_get::kLong,
    .flags = insight_filter_get::kFlags,
    .run = cli::Answered<insight_filter_get::call, insight_filter_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
