/*
 * Lists the ad accounts linked to a pixel held by a Business Center. call copies the four flags
 * into a PixelLinkGetRequest and sends it with GetPixelLink. human prints each linked advertiser's
 * ID on its own line through output::PrintList, with a page footer built from the response's
 * page_info in total-count form.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace pixel_link_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kPixelCode{.name = "pixel-code", .usage = "Pixel code", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPixelCode, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the ad accounts linked to a pixel held by a Business Center.

Required:
  --bc-id        Business Center ID
  --pixel-code   The pixel

Paging:
  --page         Page number (default 1)
  --page-size    Page size (default 10)

Example:
  qzcli bc pixel-link get --bc-id=7000000000000000001 --pixel-code=CABCDEF0123456789)";

Result<core::Answer<api::bc::PixelLinkGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Only --bc-id and --pixel-code are required; the two paging values are forwarded without any
  // range check.
  api::bc::PixelLinkGetRequest req{
      .BcID = ctx.str(kBcID),
      .PixelCode = ctx.str(kPixelCode),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::bc::GetPixelLink(s.client, req);
}

Status human(const api::bc::PixelLinkGetResponse& resp) {
  // output::Paging::Total picks the paging form for this list, while the other list commands here
  // call output::Page with page_info alone. Each output line holds just one advertiser ID.
  return output::PrintList(resp.list, "no advertisers linked to this pixel",
                           output::Page(resp.page_info, output::Paging::Total),
                           [](const api::bc::PixelLinkAdvertiser& a) { io::outln(a.advertiser_id); });
}

}  // namespace pixel_link_get

QZ_COMMAND(pixelLinkGetCmd, {
    .use = "get",
    .short_help = "List ad accounts linked to a pixel (GET /bc/pixel/link/get/)",
    .long_help = pixel_link_get::kLong,
    .flags = pixel_link_get::kFlags,
    .run = cli::Answered<pixel_link_get::call, pixel_link_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
