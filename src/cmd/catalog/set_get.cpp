/*
 * Defines the catalog set "get" command, which lists a catalog's product sets or fetches one set
 * by ID. call passes the flag values to GetSets, and human prints one line per set. cli::Answered
 * joins the two as the command's run.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace set_get {

constexpr cli::Flag kProductSetID{.name = "product-set-id", .usage = "Specific product set ID (optional)"};
// Read with cli::givenBool in call; the usage gives the server-side default as true, so only an
// explicit false changes what is asked for.
constexpr cli::Flag kReturnProductCount{.name = "return-product-count", .kind = cli::FlagKind::Bool,
                                        .usage = "Set false to skip product_count calculation (default true on server side)"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kProductSetID, &kReturnProductCount};

constexpr std::string_view kLong = R"(List product sets, or fetch one specific product set by ID.

Required:
  --bc-id                  Business Center ID
  --catalog-id             Catalog ID

Optional:
  --product-set-id         Only this set
  --return-product-count   true by default on Quazel's side; false skips the count for
                           very large sets and so avoids time-outs

Example:
  qzcli catalog set get --bc-id=B --catalog-id=C --return-product-count=false --human)";

Result<core::Answer<api::catalog::SetGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetSets(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired),
                               ctx.str(kProductSetID), cli::givenBool(ctx, kReturnProductCount));
}

Status human(const api::catalog::SetGetResponse& resp) {
  const auto& list = resp.list;
  // With an empty list the note goes to stderr, the loop prints nothing, and the result is still
  // success.
  if (list.empty()) io::errln("no product sets in this catalog");
  // Each line shows the set ID, the name cut by output::Truncate at 40, and Total() as the count.
  for (const auto& set : list)
    gofmt::outf("%s  %s  count=%d\n", set.product_set_id, output::Truncate(set.SetName(), 40), set.Total());
  return {};
}

}  // namespace set_get

QZ_COMMAND(setGetCmd, {
    .use = "get",
    .short_help = "List product sets in a catalog (GET /catalog/set/get/)",
    .long_help = set_get::kLong,
    .flags = set_get::kFlags,
    .run = cli::Answered<set_get::call, set_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
