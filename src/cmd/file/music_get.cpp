/*
 * Defines 'file music get', which lists music for a scene and search type. call collects every
 * filter flag into a MusicSearchFiltering. It attaches the filter to the MusicSearchRequest only
 * when its JSON encoding has at least one member, then sends it through api::file::SearchMusic.
 * human prints one line per track through output::PrintList, with an empty-list message and paging
 * info. No combination of scene, search type and filters is checked in this file.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::file {

namespace music_get {

using cli::FlagKind;

// Sent as the string given. The help text names CREATIVE_ASSET as the default.
constexpr cli::Flag kMusicScene{.name = "music-scene", .usage = "CREATIVE_ASSET (default) / CAROUSEL_ADS / CATALOG_CAROUSEL"};
// The help text says this is required for both carousel scenes, but call passes it through
// unchecked.
constexpr cli::Flag kSearchType{.name = "search-type", .usage = "SEARCH_BY_KEYWORD / SEARCH_BY_RECOMMEND / SEARCH_BY_LIKED / SEARCH_BY_HISTORY / SEARCH_BY_MUSIC_ID / SEARCH_BY_SOURCE"};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Search keyword (SEARCH_BY_KEYWORD)"};
// Meant for SEARCH_BY_RECOMMEND with CAROUSEL_ADS, yet it is placed in the filter whenever given.
constexpr cli::Flag kImageURLs{.name = "image-urls", .kind = FlagKind::StringSlice, .usage = "Image URLs for SEARCH_BY_RECOMMEND with CAROUSEL_ADS (2-35)"};
constexpr cli::Flag kMusicIDs{.name = "music-ids", .kind = FlagKind::StringSlice, .usage = "Music IDs for SEARCH_BY_MUSIC_ID (max 100)"};
constexpr cli::Flag kCatalogID{.name = "catalog-id", .usage = "Catalog ID (CATALOG_CAROUSEL + SEARCH_BY_RECOMMEND)"};
constexpr cli::Flag kCatalogBcID{.name = "catalog-authorized-bc-id", .usage = "BC ID with catalog access (CATALOG_CAROUSEL + SEARCH_BY_RECOMMEND)"};
constexpr cli::Flag kItemGroupIDs{.name = "item-group-ids", .kind = FlagKind::StringSlice, .usage = "Product SPU IDs (max 20)"};
constexpr cli::Flag kProductSetID{.name = "product-set-id", .usage = "Product set ID"};
// The 2 to 20 count is stated only in usage; no count check happens here.
constexpr cli::Flag kSkuIDs{.name = "sku-ids", .kind = FlagKind::StringSlice, .usage = "SKU IDs (min 2, max 20)"};
// Zero is a valid index, so call checks whether the flag was given instead of testing its value.
constexpr cli::Flag kCarouselImageIndex{.name = "carousel-image-index", .kind = FlagKind::Int, .usage = "Index into additional_image_urls (0-9)"};
constexpr cli::Flag kMaterialIDs{.name = "material-ids", .kind = FlagKind::StringSlice, .usage = "Material IDs (max 100; not for Carousel)"};
constexpr cli::Flag kStyles{.name = "styles", .kind = FlagKind::StringSlice, .usage = "Music style (max 1; not for Carousel)"};
constexpr cli::Flag kSources{.name = "sources", .kind = FlagKind::StringSlice, .usage = "USER / SYSTEM (max 1)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// Passed through with --page unchanged. Per the help text, page x page_size may not exceed
// 100,000, so page 100 at size 1000 is the last allowed.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (default 1000; 200 for KEYWORD/HISTORY)"};
constexpr const cli::Flag* kFlags[] = {&kMusicScene, &kSearchType, &kKeyword, &kImageURLs, &kMusicIDs, &kCatalogID,
                                       &kCatalogBcID, &kItemGroupIDs, &kProductSetID, &kSkuIDs, &kCarouselImageIndex,
                                       &kMaterialIDs, &kStyles, &kSources, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the music available to the advertiser: self-uploaded music, the Audio Library
(Commercial Music Library) and carousel ads music. The Audio Library changes rarely:
cache it and refresh monthly.

--music-scene picks the source set:
  CREATIVE_ASSET (default)  music for the creative tools
  CAROUSEL_ADS              non-shopping carousel
  CATALOG_CAROUSEL          shopping carousel

--search-type (required for the two carousel scenes):
  SEARCH_BY_KEYWORD    fuzzy search through --keyword; cannot find user-uploaded music
  SEARCH_BY_RECOMMEND  recommended music, paging ignored; --image-urls (2-35) for
                       CAROUSEL_ADS; --catalog-id and --catalog-authorized-bc-id,
                       optionally --product-set-id, --item-group-ids or --sku-ids, for
                       CATALOG_CAROUSEL
  SEARCH_BY_LIKED      the Liked list, paging ignored, max 1000
  SEARCH_BY_HISTORY    the History list
  SEARCH_BY_MUSIC_ID   reverse lookup through --music-ids, paging ignored, max 100
  SEARCH_BY_SOURCE     filter by --sources; carousel ads allow only USER

Paging: the default page size is 1000 (200 for keyword and history searches), and
page x page_size must not exceed 100,000.

Examples:
  qzcli file music get
  qzcli file music get --search-type=SEARCH_BY_MUSIC_ID --music-ids=7001,7002
  qzcli file music get --music-scene=CAROUSEL_ADS --search-type=SEARCH_BY_KEYWORD --keyword=summer)";

// Every filter flag is read regardless of search type. Which ones the chosen search type uses is
// decided by the API.
Result<core::Answer<api::file::SearchMusicResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Empty strings and lists from absent flags rely on being omitted in the encoding tested below.
  api::file::MusicSearchFiltering f{
      .keyword = ctx.str(kKeyword),
      .image_urls = ctx.list(kImageURLs),
      .music_ids = ctx.list(kMusicIDs),
      .catalog_id = ctx.str(kCatalogID),
      .catalog_authorized_bc_id = ctx.str(kCatalogBcID),
      .item_group_ids = ctx.list(kItemGroupIDs),
      .product_set_id = ctx.str(kProductSetID),
      .sku_ids = ctx.list(kSkuIDs),
      .carousel_image_index = std::nullopt,
      .material_ids = ctx.list(kMaterialIDs),
      .styles = ctx.list(kStyles),
      .sources = ctx.list(kSources),
  };
  // ctx.changed decides, not the value. --carousel-image-index=0 sets the index to 0, while
  // leaving the flag out keeps it nullopt.
  if (ctx.changed(kCarouselImageIndex)) f.carousel_image_index = ctx.integer(kCarouselImageIndex);
  // Filtering starts as nullopt and is set by moving f in only after f's encoding proves
  // non-empty, so f is not read after that move.
  api::file::MusicSearchRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .MusicScene = ctx.str(kMusicScene),
      .SearchType = ctx.str(kSearchType),
      .Filtering = std::nullopt,
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Every filter key is left out when empty, so an empty encoding means no filter was set.
  if (!json::toNode(f).members.empty()) req.Filtering = std::move(f);
  return api::file::SearchMusic(s.client, req);
}

// "no music found" is the message for an empty list, and paging uses the default Page settings.
Status human(const api::file::SearchMusicResponse& r) {
  return output::PrintList(r.musics, "no music found", output::Page(r.page_info), [&](const auto& m) {
    // Prefers file_name and falls back to name when file_name is empty. For example, file_name ""
    // and name "Summer" prints Summer.
    const std::string& name = m.file_name.empty() ? m.name : m.file_name;
    // %-30s pads the truncated name to 30 columns so the fields after it line up; duration shows
    // one decimal.
    gofmt::outf("%s  %-30s  sources=%v  duration=%.1fs  copyright=%s\n", m.music_id, output::Truncate(name, 30),
                m.sources, m.duration, m.copyright);
  });
}

}  // namespace music_get

// Advertiser access: call puts the session's advertiser id into the request.
QZ_COMMAND(musicGetCmd, {
    .use = "get",
    .short_help = "List available music for video / Carousel Ads creation (GET /file/music/get/)",
    .long_help = music_get::kLong,
    .flags = music_get::kFlags,
    .run = cli::Answered<music_get::call, music_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
