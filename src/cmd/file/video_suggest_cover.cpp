/*
 * Defines the command that fetches suggested cover images for one video. call forwards the
 * session's advertiser, the video id and --poster-number to GetSuggestCovers. human lists each
 * candidate with its size and id, puts its URL on an indented second line, and ends with a count
 * and the one-hour expiry note through errf.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace video_suggest_cover {

constexpr cli::Flag kVideoID{.name = "video-id", .usage = "REQUIRED. video_id (use 'qzcli file video search' to discover)", .required = true};
constexpr cli::Flag kPosterNumber{.name = "poster-number", .kind = cli::FlagKind::Int, .usage = "How many cover candidates to return (1-10, default 10)"};
constexpr const cli::Flag* kFlags[] = {&kVideoID, &kPosterNumber};

constexpr std::string_view kLong = R"(Get up to 10 suggested cover images for a video; their preview URLs are valid
for 1 hour.

For a freshly uploaded video, wait 30 seconds to 5 minutes for transcoding;
otherwise Quazel answers that permissions are insufficient for some videos.

Examples:
  qzcli file video suggest-cover --video-id=v10033g50000abc
  qzcli file video suggest-cover --video-id=v10033g50000abc --poster-number=3
  qzcli file video suggest-cover --video-id=v10033g50000abc --human)";

Result<core::Answer<api::file::SuggestCoverResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::file::GetSuggestCovers(s.client, s.settings.AdvertiserID, ctx.str(kVideoID), ctx.integer(kPosterNumber));
}

Status human(const api::file::SuggestCoverResponse& resp) {
  const auto& list = resp.list;
  // The index shown is i + 1, so three covers print as [1], [2] and [3].
  for (size_t i = 0; i < list.size(); ++i)
    gofmt::outf("[%d] %dx%d  id=%s\n     %s\n", i + 1, list[i].width, list[i].height, list[i].id, list[i].url);
  // The count is list.size(), which is what actually came back rather than the number asked for.
  gofmt::errf("shown=%d (URLs expire in 1 hour)\n", list.size());
  return {};
}

}  // namespace video_suggest_cover

QZ_COMMAND(videoSuggestCoverCmd, {
    .use = "suggest-cover",
    .short_help = "Get suggested cover images for a video (GET /file/video/suggestcover/)",
    .long_help = video_suggest_cover::kLong,
    .flags = video_suggest_cover::kFlags,
    .run = cli::Answered<video_suggest_cover::call, video_suggest_cover::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
