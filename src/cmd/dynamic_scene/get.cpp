/*
 * Implements `dynamic-scene get`. call sends the resolved advertiser, the required material
 * package ID and the optional page and page size to api::dynamic_scene::GetVideos. human lists the
 * videos through output::PrintList, using the response's page_info. Per the help text, the
 * endpoint is deprecated and gated by a beta allowlist.
 */
#include "api/dynamic_scene/dynamic_scene.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::dynamic_scene {

namespace get {

using cli::FlagKind;
constexpr cli::Flag kPackageID{.name = "material-package-id", .usage = "Material package ID (required)", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPackageID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List all videos previously generated from a material package, paginated.

Required:
  --material-package-id   Material package ID (from 'qzcli dynamic-scene submit')

Optional:
  --page        Page number (default 1)
  --page-size   Page size (default 10)

Example:
  qzcli dynamic-scene get --material-package-id=7100000000000000001 --page-size=50

This API is deprecated and beta-allowlist gated.)";

// The arguments are passed positionally, so their order must match GetVideos: advertiser, package
// ID, page, then page size.
Result<core::Answer<api::dynamic_scene::GetVideosResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::dynamic_scene::GetVideos(s.client, s.settings.AdvertiserID, ctx.str(kPackageID), ctx.integer(kPage),
                                       ctx.integer(kPageSize));
}

Status human(const api::dynamic_scene::GetVideosResponse& resp) {
  // output::kNoHint is passed where the audience list command gives its empty-list text.
  return output::PrintList(resp.list, output::kNoHint, output::Page(resp.page_info), [&](const auto& v) {
    // %.2fs shows the duration with two decimals, for example 15.00s. %dx%d prints width then
    // height, for example 1080x1920. PreviewURL() is a call on each item rather than a field read.
    gofmt::outf("%s  music=%s  %.2fs  %dx%d  preview=%s\n", v.video_id, v.music_name, v.duration, v.width, v.height,
                v.PreviewURL());
  });
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List videos generated for a material package (GET /dynamic_scene/get/, deprecated)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dynamic_scene
