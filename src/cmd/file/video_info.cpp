/*
 * Defines the reverse lookup from video ids to ad-library metadata. call passes the session's
 * advertiser and the --video-ids list straight to GetVideoInfo. human prints one line per returned
 * video, then a requested-versus-returned count, since unusable ids are dropped without notice.
 * human takes the Ctx as well so it can reread the list that was sent.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::file {

namespace video_info {

constexpr cli::Flag kVideoIDs{.name = "video-ids", .kind = cli::FlagKind::StringSlice, .usage = "REQUIRED. video_id list (max 60)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kVideoIDs};

constexpr std::string_view kLong = R"(Reverse lookup from video ids to full metadata of ad-library videos.

Video ids that are not usable for ads are silently dropped: compare the number of
videos returned with the number of ids given.

preview_url and video_cover_url expire in 6 hours; preview_url_expire_time holds the
exact expiry (UTC).

Examples:
  qzcli file video info --video-ids=v10033g50000abc
  qzcli file video info --video-ids=v10033g50000abc,v10033g50000def
  qzcli file video info --video-ids=v10033g50000abc | jq '.list[].preview_url')";

Result<core::Answer<api::file::VideoInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::file::GetVideoInfo(s.client, s.settings.AdvertiserID, ctx.list(kVideoIDs));
}

Status human(const cli::Ctx& ctx, const api::file::VideoInfoResponse& resp) {
  const auto& ids = ctx.list(kVideoIDs);
  const auto& list = resp.list;
  for (const auto& v : list)
    gofmt::outf("%s  %dx%d  %.1fs  %s  size=%dB  displayable=%v  %s\n", v.video_id, v.width, v.height, v.duration,
                v.format, v.size, v.displayable, v.file_name);
  // The count goes through errf, apart from the video lines. For example, 3 ids asked and 2
  // returned prints requested=3 returned=2, meaning one id was dropped.
  gofmt::errf("requested=%d  returned=%d (drops = unusable for ads)\n", ids.size(), list.size());
  return {};
}

}  // namespace video_info

QZ_COMMAND(videoInfoCmd, {
    .use = "info",
    .short_help = "Look up ad-library video details by video_id (GET /file/video/ad/info/)",
    .long_help = video_info::kLong,
    .flags = video_info::kFlags,
    .run = cli::Answered<video_info::call, video_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
