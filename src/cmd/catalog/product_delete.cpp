/*
 * Deletes products of a catalog in bulk and reports the asynchronous task ID. build copies the IDs
 * and every per-catalog-type ID list into a ProductDeleteRequest. cli::Requested sends it through
 * DeleteProduct, with the local kDry form governing the dry run. human prints the returned
 * feed_log_id together with a hint on how to follow it.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::catalog {

namespace product_delete {

using cli::FlagKind;

// Optional, so an empty value is still copied into the request; the usage says an empty feed ID
// selects the default catalog feed.
constexpr cli::Flag kFeedID{.name = "feed-id", .usage = "Feed ID (default catalog feed if empty)"};
// Each ID list is a StringSlice read through ctx.list. Which list applies depends on the catalog
// type, and the code accepts any combination of them.
constexpr cli::Flag kSkuID{.name = "sku-id", .kind = FlagKind::StringSlice, .usage = "SKU IDs to delete (E-commerce catalogs)"};
constexpr cli::Flag kHotelID{.name = "hotel-id", .kind = FlagKind::StringSlice, .usage = "Hotel IDs to delete (hotel catalogs)"};
constexpr cli::Flag kFlightID{.name = "flight-id", .kind = FlagKind::StringSlice,
                              .usage = "Flight IDs to delete (flight catalogs)"};
constexpr cli::Flag kDestinationID{.name = "destination-id", .kind = FlagKind::StringSlice,
                                   .usage = "Destination IDs to delete (destination catalogs)"};
constexpr cli::Flag kVehicleID{.name = "vehicle-id", .kind = FlagKind::StringSlice,
                               .usage = "Vehicle IDs to delete (Auto-Inventory/Auto-Model)"};
constexpr cli::Flag kSeriesID{.name = "series-id", .kind = FlagKind::StringSlice,
                              .usage = "Short drama series IDs to delete (mini series)"};
// A local dry-run flag, tied to kDry below in place of the shared body-only form used by other
// catalog commands.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print request and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kFeedID,  &kSkuID,    &kHotelID,
                                       &kFlightID,     &kDestinationID,     &kVehicleID, &kSeriesID, &kDryRun};

constexpr std::string_view kLong = R"(Delete products of a catalog in bulk.

The async task ID (feed_log_id) is returned; follow it with
'qzcli catalog product log --feed-log-id=...'.

Required:
  --bc-id            Business Center ID
  --catalog-id       Catalog ID
  and, depending on the catalog type, at least one id list:
  --sku-id           SKU IDs (E-commerce catalogs, max 1000)
  --hotel-id         Hotel IDs
  --flight-id        Flight IDs
  --destination-id   Destination IDs
  --vehicle-id       Vehicle IDs (Auto-Inventory and Auto-Model)
  --series-id        Short drama series IDs (mini series)

Optional:
  --feed-id          If empty, the default catalog feed is processed.

Limits (Quazel's): at most 1000 ids per request, 1000 requests per hour per catalog, and one
running upload-or-delete request at a time per catalog.

Example:
  qzcli catalog product delete --bc-id=B --catalog-id=C --sku-id=SKU-1,SKU-2 --dry-run)";

// Pairs kDryRun with the request banner and the plain style, and is passed to cli::Requested as
// this command's dry-run form.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunRequest, .style = cli::DryRunStyle::Plain};

// Returns the request directly rather than a Result, so nothing is validated locally. All six
// lists are copied as given, empty ones included, and the help's 1000-ID and at-least-one-list
// rules are not checked here.
api::catalog::ProductDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {
      .bc_id = ctx.str(kBcIDRequired),
      .catalog_id = ctx.str(kCatalogIDRequired),
      .feed_id = ctx.str(kFeedID),
      .sku_ids = ctx.list(kSkuID),
      .hotel_ids = ctx.list(kHotelID),
      .flight_ids = ctx.list(kFlightID),
      .destination_ids = ctx.list(kDestinationID),
      .vehicle_ids = ctx.list(kVehicleID),
      .series_ids = ctx.list(kSeriesID),
  };
}

// The request is unused; only the response's feed_log_id is printed, and the follow-up hint goes
// through io::errln.
Status human(const api::catalog::ProductDeleteRequest&, const api::catalog::ProductDeleteResponse& resp) {
  gofmt::outf("feed_log_id=%s\n", resp.feed_log_id);
  io::errln("use 'qzcli catalog product log' with this feed_log_id to track the result");
  return {};
}

}  // namespace product_delete

QZ_COMMAND(productDeleteCmd, {
    .use = "delete",
    .short_help = "Bulk-delete products in a catalog (POST /catalog/product/delete/)",
    .long_help = product_delete::kLong,
    .flags = product_delete::kFlags,
    .run = cli::Requested<product_delete::build, api::catalog::DeleteProduct, product_delete::human, product_delete::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
