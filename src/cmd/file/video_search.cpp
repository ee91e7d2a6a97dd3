/*
 * Defines the ad-library video search command. call refuses an empty advertiser id, then gathers
 * the four filter flags into one filtering struct. It passes that struct on only when at least one
 * filter is set, together with the page and page-size values as read. human hands the page of
 * videos and the response's paging info to output::PrintList, one line per video. Unlike its
 * neighbours, this command is registered with Client access and checks the advertiser id itself.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::file {

namespace video_search {

using cli::FlagKind;

constexpr cli::Flag kVideoIDs{.name = "video-ids", .kind = FlagKind::StringSlice, .usage = "Filter by video IDs (max 100)"};
constexpr cli::Flag kMaterialIDs{.name = "material-ids", .kind = FlagKind::StringSlice, .usage = "Filter by material IDs (max 20)"};
constexpr cli::Flag kVideoName{.name = "video-name", .usage = "Fuzzy match on video name"};
constexpr cli::Flag kSources{.name = "video-material-sources", .kind = FlagKind::StringSlice, .usage = "Filter by source (UPLOADED_TO_QUAZEL_ADS_MANAGER / CREATIVE_TOOL_* / OTHER ...)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (1-100, default 20)"};
constexpr const cli::Flag* kFlags[] = {&kVideoIDs, &kMaterialIDs, &kVideoName, &kSources, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Search the videos of the advertiser's ad material library.

The returned video_id serves as creative_info.video_info.video_id when creating
non-Flarix ads. The Quazel placement no longer accepts non-Flarix ads: ad groups with
PLACEMENT_QUAZEL should use Flarix ads through 'qzcli qz-video info' or
'qzcli identity video list'.

Examples:
  qzcli file video search
  qzcli file video search --video-name=summer
  qzcli file video search --video-ids=v10033g50000abc,v10033g50000def
  qzcli file video search --video-material-sources=UPLOADED_TO_QUAZEL_ADS_MANAGER --page-size=100)";

Result<core::Answer<api::file::SearchVideosResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // This check runs first, so no search is ever sent for an empty advertiser.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  api::file::VideoSearchFiltering f{
      .video_ids = ctx.list(kVideoIDs),
      .material_ids = ctx.list(kMaterialIDs),
      .video_name = ctx.str(kVideoName),
      .video_material_sources = ctx.list(kSources),
  };
  // This stays nullopt when every filter is empty, so no empty filtering object is sent; e.g. a
  // call with only --page=2 passes nullopt.
  std::optional<api::file::VideoSearchFiltering> filtering;
  if (!f.video_ids.empty() || !f.material_ids.empty() || !f.video_material_sources.empty() || !f.video_name.empty())
    filtering = std::move(f);
  return api::file::SearchVideos(s.client, s.settings.AdvertiserID, filtering, ctx.integer(kPage),
                                 ctx.integer(kPageSize));
}

Status human(const api::file::SearchVideosResponse& r) {
  return output::PrintList(r.list, output::kNoHint,
                           output::Page(r.page_info, output::Paging::Spaced, output::Stream::Out), [&](const auto& v) {
                             // File names go through output::Truncate with a limit of 40 and are
                             // quoted with %q, so a name containing spaces still reads as one
                             // field.
                             gofmt::outf("%s  %dx%d  %.1fs  %s  %q\n", v.video_id, v.width, v.height, v.duration,
                                         v.format, output::Truncate(v.file_name, 40));
                           });
}

}  // namespace video_search

QZ_COMMAND(videoSearchCmd, {
    .use = "search",
    .short_help = "Search videos in the ad material library (GET /file/video/ad/search/)",
    .long_help = video_search::kLong,
    .flags = video_search::kFlags,
    .run = cli::Answered<video_search::call, video_search::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::file
