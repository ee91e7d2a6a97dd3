/*
 * Lists an advertiser's pixels with filters and paging (`pixel list`). call copies the filter and
 * paging flags into a ListRequest, adds the catalog filter only when its flag was given, and asks
 * api::pixel::List. human hands the pixels and page info to output::PrintList, which prints one
 * row per pixel.
 */
#include "api/pixel/pixel.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::pixel {

namespace list {

using cli::FlagKind;

constexpr cli::Flag kCode{.name = "code", .usage = "Filter by pixel code"};
constexpr cli::Flag kPixelID{.name = "pixel-id", .usage = "Filter by pixel ID"};
constexpr cli::Flag kName{.name = "name", .usage = "Filter by pixel name (loose match)"};
constexpr cli::Flag kOrderBy{.name = "order-by", .usage = "EARLIEST_CREATE / LATEST_CREATE"};
// A Bool flag read through givenBool, so only an explicit --available-for-catalog-only, true or
// false, reaches the request.
constexpr cli::Flag kCatalogOnly{.name = "available-for-catalog-only", .kind = FlagKind::Bool, .usage = "Only pixels that can be bound to a catalog"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// The default of 10 and the cap of 20 in its usage are not enforced here; ctx.integer's value goes
// into the request as it is.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10, max 20)"};
constexpr const cli::Flag* kFlags[] = {&kCode, &kPixelID, &kName, &kOrderBy, &kCatalogOnly, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the pixels under an advertiser, with their events (GET /pixel/list/).

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)

Optional filters:
  --code                         Pixel code
  --pixel-id                     Pixel ID
  --name                         Pixel name (the platform matches it loosely)
  --order-by                     EARLIEST_CREATE (default) or LATEST_CREATE
  --available-for-catalog-only   Only pixels that can be bound to a catalog (sent when given)
  --page                         Page number, default 1
  --page-size                    Page size, default 10, max 20

Pixel event data is refreshed every 2-4 hours.

Example:
  qzcli pixel list --order-by=LATEST_CREATE --page-size=20)";

// req is not const because Filtering may be set after construction.
Result<core::Answer<api::pixel::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::pixel::ListRequest req{.AdvertiserID = s.settings.AdvertiserID,
                              .Code = ctx.str(kCode),
                              .PixelID = ctx.str(kPixelID),
                              .Name = ctx.str(kName),
                              .OrderBy = ctx.str(kOrderBy),
                              .Page = ctx.integer(kPage),
                              .PageSize = ctx.integer(kPageSize)};
  // Filtering stays unset unless the flag was given; --available-for-catalog-only=false still
  // sends a filter that carries false.
  if (auto only = cli::givenBool(ctx, kCatalogOnly)) req.Filtering = api::pixel::ListFilter{*only};
  return api::pixel::List(s.client, req);
}

// With no pixels, PrintList receives the notice text. Each row cuts the name to 30 with Truncate
// and pads it to 30 columns so the code column lines up, and shows events as the size of that
// pixel's event list, e.g. events=2.
Status human(const api::pixel::ListResponse& r) {
  return output::PrintList(r.pixels, "no pixels under this advertiser", output::Page(r.page_info), [&](const auto& p) {
    gofmt::outf("%s  %-30s  code=%s  category=%s  events=%d\n", p.pixel_id, output::Truncate(p.pixel_name, 30),
                p.pixel_code, p.pixel_category, p.events.size());
  });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List pixels under an advertiser (GET /pixel/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
