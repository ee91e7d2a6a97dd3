/*
 * Fetches the product counts of one catalog per audit status. call forwards the two required IDs
 * to GetOverview. human prints all six counters on a single line.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace overview {

constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired};

constexpr std::string_view kLong = R"(Get the overview of a catalog: the counts of its products per audit status
(approved, rejected, processing), and the organic_* counters for products bound to
Quazel Shopping.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID

Example:
  qzcli catalog overview --bc-id=B --catalog-id=C --human)";

Result<core::Answer<api::catalog::OverviewResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetOverview(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired));
}

Status human(const api::catalog::OverviewResponse& o) {
  // All six counters print every time, zeros included, because the response is a fixed set of
  // fields rather than a list.
  gofmt::outf("approved=%d  rejected=%d  processing=%d  organic_approved=%d  organic_rejected=%d  organic_processing=%d\n",
              o.approved, o.rejected, o.processing, o.organic_approved, o.organic_rejected, o.organic_processing);
  return {};
}

}  // namespace overview

QZ_COMMAND(overviewCmd, {
    .use = "overview",
    .short_help = "Get the overview of a catalog (GET /catalog/overview/)",
    .long_help = overview::kLong,
    .flags = overview::kFlags,
    .run = cli::Answered<overview::call, overview::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
