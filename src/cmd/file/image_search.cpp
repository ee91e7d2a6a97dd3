/*
 * Defines 'file image search', which pages through the advertiser's image library with optional
 * filters. call gathers the filter flags into an ImageSearchFiltering and sends it only when at
 * least one filter is set, along with page and page size. human prints one line per image plus
 * paging details through output::PrintList.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::file {

namespace image_search {

using cli::FlagKind;

// Both id filters are StringSlice flags; the limit of 100 appears only in their usage text.
constexpr cli::Flag kImageIDs{.name = "image-ids", .kind = FlagKind::StringSlice, .usage = "Filter by image IDs (max 100)"};
constexpr cli::Flag kMaterialIDs{.name = "material-ids", .kind = FlagKind::StringSlice, .usage = "Filter by material IDs (max 100)"};
constexpr cli::Flag kWidth{.name = "width", .kind = FlagKind::Int, .usage = "Filter by image width (px)"};
constexpr cli::Flag kHeight{.name = "height", .kind = FlagKind::Int, .usage = "Filter by image height (px)"};
// Per the usage text, each ratio matches within ±0.05, e.g. 1.7 covers 1.65 to 1.75.
constexpr cli::Flag kRatio{.name = "ratio", .kind = FlagKind::Float64Slice, .usage = "Filter by aspect ratios (e.g. 1.7,2.5; ±0.05 tolerance per value)"};
// A bare boolean. Leaving it out reads as false, which also keeps it from triggering the filter on
// its own.
constexpr cli::Flag kDisplayable{.name = "displayable", .kind = FlagKind::Bool, .usage = "Only return platform-displayable images (default: all)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (1-100, default 20)"};
constexpr const cli::Flag* kFlags[] = {&kImageIDs, &kMaterialIDs, &kWidth, &kHeight, &kRatio, &kDisplayable, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Search the images of the advertiser's ad material library.

The returned image_id is used as creative_info.image_info[].web_uri when creating ads
with image content (carousel, video covers). For carousel ads, use --displayable and
check is_carousel_usable=true on each result.

Examples:
  qzcli file image search
  qzcli file image search --displayable --page-size=50
  qzcli file image search --ratio=1.7,2.5 --width=1280
  qzcli file image search --image-ids=ad-site-i18n-sg/abc,ad-site-i18n-sg/def)";

// Reads every filter flag at once, then decides whether any of them count as set.
Result<core::Answer<api::file::SearchImagesResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Fails before building any request when no advertiser id is configured, since the search is
  // scoped to one advertiser.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  // Filled unconditionally from the flags; the test below decides whether it is sent.
  api::file::ImageSearchFiltering f{
      .image_ids = ctx.list(kImageIDs),
      .material_ids = ctx.list(kMaterialIDs),
      .width = ctx.integer(kWidth),
      .height = ctx.integer(kHeight),
      .ratio = ctx.numbers(kRatio),
      .displayable = ctx.boolean(kDisplayable),
  };
  // Stays empty unless some filter has a value, so a plain search sends no filtering at all.
  std::optional<api::file::ImageSearchFiltering> filtering;
  // Width and height count only when positive. For example, --width=1280 alone makes filtering
  // present, while --width=0 does not.
  if (!f.image_ids.empty() || !f.material_ids.empty() || !f.ratio.empty() || f.width > 0 || f.height > 0 ||
      f.displayable)
    filtering = std::move(f);
  // Paging goes as separate arguments, so it is sent whether or not any filter is set.
  return api::file::SearchImages(s.client, s.settings.AdvertiserID, filtering, ctx.integer(kPage),
                                 ctx.integer(kPageSize));
}

// Rows go to stdout with Spaced paging. kNoHint is passed where music_get passes an empty-list
// message.
Status human(const api::file::SearchImagesResponse& r) {
  return output::PrintList(r.list, output::kNoHint,
                           output::Page(r.page_info, output::Paging::Spaced, output::Stream::Out), [&](const auto& im) {
                             gofmt::outf("%s  %dx%d  %s  carousel=%v  %q\n", im.image_id, im.width, im.height,
                                         im.format, im.is_carousel_usable, output::Truncate(im.file_name, 40));
                           });
}

}  // namespace image_search

// Client access, unlike the other file commands shown, so the advertiser id check lives in call.
QZ_COMMAND(imageSearchCmd, {
    .use = "search",
    .short_help = "Search images in the ad material library (GET /file/image/ad/search/)",
    .long_help = image_search::kLong,
    .flags = image_search::kFlags,
    .run = cli::Answered<image_search::call, image_search::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::file
