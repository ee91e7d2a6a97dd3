/*
 * Defines the catalog video "get" command, which lists a catalog's videos a page at a time or
 * filtered by ID. call packs the flags into a VideoGetRequest for GetCatalogVideos. human hands
 * the videos and page info to output::PrintList with a lambda for each line, and cli::Answered
 * joins the two.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::catalog {

namespace video_get {

// Repeatable. Per the help, giving any ID makes --page and --page-size ignored, though call still
// puts both into the request.
constexpr cli::Flag kCatalogVideoID{.name = "catalog-video-id", .kind = cli::FlagKind::StringSlice,
                                    .usage = "Filter by catalog video ID (max 50)"};
// An Int flag read by ctx.integer; the 1-50 range and the default of 10 appear only in the usage,
// and call passes the value on as read.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kCatalogVideoID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the catalog videos uploaded to a catalog.

Required:
  --bc-id              Business Center ID
  --catalog-id         Catalog ID

Optional:
  --catalog-video-id   Filter by catalog video ID (repeatable, max 50).
                       If supplied, --page and --page-size are ignored.
  --page               Page number (default 1)
  --page-size          Page size (1-50, default 10)

Example:
  qzcli catalog video get --bc-id=B --catalog-id=C --page-size=50 --human)";

Result<core::Answer<api::catalog::VideoGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The request is filled in full every time, whether it filters by IDs or by page.
  const api::catalog::VideoGetRequest req{.BcID = ctx.str(kBcIDRequired),
                                          .CatalogID = ctx.str(kCatalogIDRequired),
                                          .CatalogVideoIDs = ctx.list(kCatalogVideoID),
                                          .Page = ctx.integer(kPage),
                                          .PageSize = ctx.integer(kPageSize)};
  return api::catalog::GetCatalogVideos(s.client, req);
}

Status human(const api::catalog::VideoGetResponse& resp) {
  // Unlike set product-get, no empty-list text is given here, only output::kNoHint.
  return output::PrintList(resp.videos, output::kNoHint, output::Page(resp.page_info),
                           [&](const auto& v) {
                             // One line per video shows the ID, status, active status, name and
                             // link, each as the response holds it.
                             gofmt::outf("%s  status=%s  active=%s  name=%s  link=%s\n", v.catalog_video_id, v.status,
                                         v.active_status, v.video_name, v.video_link);
                           });
}

}  // namespace video_get

QZ_COMMAND(videoGetCmd, {
    .use = "get",
    .short_help = "List uploaded catalog videos (GET /catalog/video/get/)",
    .long_help = video_get::kLong,
    .flags = video_get::kFlags,
    .run = cli::Answered<video_get::call, video_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
