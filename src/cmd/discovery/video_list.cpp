/*
 * Defines the discovery video-list command, which lists trending videos for one or more popular
 * hashtags. call fills a VideoListRequest with the advertiser ID from the session settings, the
 * discovery type, the hashtag ID list and the optional country and period, then sends it through
 * the session client. human prints each hashtag as a block, with its videos indented below.
 */
#include "api/discovery/discovery.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::discovery {

namespace video_list {

using cli::FlagKind;

constexpr cli::Flag kDiscoveryType{.name = "discovery-type", .usage = "Discovery type: HASHTAG", .required = true};
// This is a string slice flag, so '--hashtag-id=1234,5678' and two repeated --hashtag-id flags
// both give the two IDs 1234 and 5678 in HashtagIDs.
constexpr cli::Flag kHashtagIDs{.name = "hashtag-id", .kind = FlagKind::StringSlice,
                                .usage = "Hashtag IDs (repeatable or comma-separated; max 10)", .required = true};
constexpr cli::Flag kCountryCode{.name = "country-code",
                                 .usage = "Country or region code from top_country_list (default US)"};
constexpr cli::Flag kDateRange{.name = "date-range", .usage = "1DAY / 7DAY / 30DAY / 120DAY (default 7DAY)"};
constexpr const cli::Flag* kFlags[] = {&kDiscoveryType, &kHashtagIDs, &kCountryCode, &kDateRange};

constexpr std::string_view kLong = R"(List the top 20 trending videos for each of up to 10 popular hashtags. Videos are
ranked by a score of their views, comments, likes and shares.

Required:
  --advertiser-id    Global flag (also resolves from env/config)
  --discovery-type   HASHTAG
  --hashtag-id       Hashtag IDs, repeatable or comma-separated. Max 10.

Optional (the platform's default applies when left out):
  --country-code     A country or region code from the hashtag's top_country_list. Default US.
  --date-range       1DAY / 7DAY / 30DAY / 120DAY. Default 7DAY.

Example:
  qzcli discovery video-list --discovery-type=HASHTAG --hashtag-id=1234,5678 --date-range=30DAY)";

Result<core::Answer<api::discovery::VideoListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::discovery::VideoListRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .DiscoveryType = ctx.str(kDiscoveryType),
      .HashtagIDs = ctx.list(kHashtagIDs),
      .CountryCode = ctx.str(kCountryCode),
      .DateRange = ctx.str(kDateRange),
  };
  return api::discovery::GetVideoList(s.client, req);
}

// An empty reply writes a note and returns success. Otherwise, for hashtag 1234 named summer with
// two videos, the output is '#summer (1234) videos=2' followed by two indented lines, each with a
// video ID and share URL.
Status human(const api::discovery::VideoListResponse& resp) {
  const auto& list = resp.list;
  if (list.empty()) {
    io::errln("no videos returned");
    return {};
  }
  for (const auto& b : list) {
    gofmt::outf("#%s (%s) videos=%d\n", b.hashtag_name, b.hashtag_id, b.top_video_list.size());
    for (const auto& v : b.top_video_list) gofmt::outf("  %s  %s\n", v.video_id, v.share_url);
  }
  return {};
}

}  // namespace video_list

QZ_COMMAND(videoListCmd, {
    .use = "video-list",
    .short_help = "List top 20 trending videos for popular hashtags (GET /discovery/video_list/)",
    .long_help = video_list::kLong,
    .flags = video_list::kFlags,
    .run = cli::Answered<video_list::call, video_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::discovery
