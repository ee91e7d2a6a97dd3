/*
 * Defines 'file image info', which looks up images by a list of ids and prints one line per
 * returned image. call and human both read the same --image-ids list from ctx. This lets human
 * compare how many images came back with how many were asked for.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::file {

namespace image_info {

// A StringSlice flag, so a comma-separated value arrives as a list. The 1-100 range is stated in
// usage only.
constexpr cli::Flag kImageIDs{.name = "image-ids", .kind = cli::FlagKind::StringSlice, .usage = "Comma-separated image IDs (1-100, required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kImageIDs};

constexpr std::string_view kLong = R"(Look up image metadata by image_ids (1-100).

Returned fields include image_url (valid for 1 hour), is_carousel_usable, the
dimensions and the format.

Thumbnail image ids returned by /ad/get/ are not supported: those thumbnails are not
in the Asset Library. Use 'qzcli file image search' to list the library.

When the number of images returned equals the number requested, all ids were valid.

Example:
  qzcli file image info --image-ids=ad-site-i18n-sg/abc,ad-site-i18n-sg/def)";

Result<core::Answer<api::file::ImageInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::file::GetImageInfo(s.client, s.settings.AdvertiserID, ctx.list(kImageIDs));
}

// Names are cut to 40 characters by output::Truncate and quoted with %q, so names with spaces stay
// readable.
Status human(const cli::Ctx& ctx, const api::file::ImageInfoResponse& resp) {
  const auto& ids = ctx.list(kImageIDs);
  const auto& list = resp.list;
  for (const auto& im : list)
    gofmt::outf("%s  %dx%d  %s  carousel=%v  %q\n", im.image_id, im.width, im.height, im.format,
                im.is_carousel_usable, output::Truncate(im.file_name, 40));
  // Fewer results than ids signals unknown ids. For example, 3 requested and 2 returned prints
  // "returned 2 / requested 3".
  if (list.size() < ids.size())
    gofmt::outf("(returned %d / requested %d — some IDs invalid or not in Asset Library)\n", list.size(), ids.size());
  return {};
}

}  // namespace image_info

QZ_COMMAND(imageInfoCmd, {
    .use = "info",
    .short_help = "Get info about images by IDs (GET /file/image/ad/info/)",
    .long_help = image_info::kLong,
    .flags = image_info::kFlags,
    .run = cli::Answered<image_info::call, image_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
