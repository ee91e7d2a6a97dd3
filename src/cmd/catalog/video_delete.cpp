/*
 * Defines the catalog video "delete" command, which removes a catalog video by ID. It follows the
 * same pattern as set delete: build reads the flags into a VideoDeleteRequest and validates it.
 * cli::Requested joins build, DeleteCatalogVideos, human and kDryBodyOnly.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace video_delete {

// A StringSlice flag, so the request always holds a list even though the usage allows one ID; each
// repeat of the flag adds another entry.
constexpr cli::Flag kCatalogVideoID{.name = "catalog-video-id", .kind = cli::FlagKind::StringSlice,
                                    .usage = "Catalog video ID to delete (max 1)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kCatalogVideoID, &kDryRunBodyOnly};

constexpr std::string_view kLong = R"(Delete one catalog video from an E-commerce catalog. Max 1 ID per call.

Videos already synced to the creative libraries of ad accounts are not removed from those
libraries.

Required:
  --bc-id              Business Center ID
  --catalog-id         Catalog ID
  --catalog-video-id   Catalog video ID (at most 1)

  --dry-run            Print the body and exit without calling the API

Example:
  qzcli catalog video delete --bc-id=B --catalog-id=C --catalog-video-id=V --dry-run)";

Result<api::catalog::VideoDeleteRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::catalog::VideoDeleteRequest req{.bc_id = ctx.str(kBcIDRequired),
                                       .catalog_id = ctx.str(kCatalogIDRequired),
                                       .catalog_video_ids = ctx.list(kCatalogVideoID)};
  // A failed Validate ends build with that error, so no request is returned.
  QZ_TRY(req.Validate());
  return req;
}

// The printed IDs come from the request, not from the response, which is not used; %v writes the
// whole list on one stderr line.
Status human(const api::catalog::VideoDeleteRequest& req, const api::catalog::VideoDeleteResponse&) {
  gofmt::errf("deleted catalog video(s): %v\n", req.catalog_video_ids);
  return {};
}

}  // namespace video_delete

QZ_COMMAND(videoDeleteCmd, {
    .use = "delete",
    .short_help = "Delete uploaded catalog videos (POST /catalog/video/delete/)",
    .long_help = video_delete::kLong,
    .flags = video_delete::kFlags,
    .run = cli::Requested<video_delete::build, api::catalog::DeleteCatalogVideos, video_delete::human, kDryBodyOnly>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
