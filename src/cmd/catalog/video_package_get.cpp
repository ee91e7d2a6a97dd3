/*
 * Lists catalog video packages, or a single package when its ID is given, and prints one line per
 * package. call copies the flags into a VideoPackageGetRequest and hands it to GetVideoPackages.
 * human walks the returned list.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace video_package_get {

// Unlike the shared ID flags this one is optional. Per the help text, leaving it out lists every
// package under the Business Center.
constexpr cli::Flag kPackageID{.name = "shopping-ads-video-package-id", .usage = "Catalog video package ID"};
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kPackageID};

constexpr std::string_view kLong = R"(List the catalog video packages under a Business Center, or one video package
when --shopping-ads-video-package-id is given.

Required:
  --bc-id                           Business Center ID
  --catalog-id                      Catalog ID

Optional:
  --shopping-ads-video-package-id   One video package only

Example:
  qzcli catalog video-package-get --bc-id=B --catalog-id=C --human)";

Result<core::Answer<api::catalog::VideoPackageGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::catalog::VideoPackageGetRequest req{.BcID = ctx.str(kBcIDRequired),
                                                 .CatalogID = ctx.str(kCatalogIDRequired),
                                                 .ShoppingAdsVideoPackageID = ctx.str(kPackageID)};
  return api::catalog::GetVideoPackages(s.client, req);
}

Status human(const api::catalog::VideoPackageGetResponse& resp) {
  // An empty list prints nothing and still succeeds. A package without an audit block still gets
  // its line, with an empty audit= column.
  for (const auto& p : resp.list)
    gofmt::outf("%s  type=%s  status=%s  audit=%s  name=%s\n", p.shopping_ads_video_package_id, p.video_package_type,
                p.status, p.audit ? p.audit->audit_status : std::string(), p.video_package_name);
  return {};
}

}  // namespace video_package_get

QZ_COMMAND(videoPackageGetCmd, {
    .use = "video-package-get",
    .short_help = "Get catalog video packages (GET /catalog/video_package/get/)",
    .long_help = video_package_get::kLong,
    .flags = video_package_get::kFlags,
    .run = cli::Answered<video_package_get::call, video_package_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
