/*
 * Defines the cml video-list command, which lists the trending videos that use one Commercial
 * Music Library track. call builds a CMLVideoListRequest from the three flags and sends it through
 * the session client. human prints one header line for the track, then one indented line per
 * video. No advertiser ID is involved, and the command needs only client access.
 */
#include "api/discovery/discovery.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::discovery {

namespace cml_video_list {

constexpr cli::Flag kBusinessID{.name = "business-id", .usage = "Business account open ID", .required = true};
// The track ID comes from the trending-list command. This flag and business-id are required;
// country-code falls back to the platform's default.
constexpr cli::Flag kCommercialMusicID{.name = "commercial-music-id",
                                       .usage = "CML track ID (from discovery cml trending-list)", .required = true};
constexpr cli::Flag kCountryCode{.name = "country-code", .usage = "Country or region code (default US)"};
constexpr const cli::Flag* kFlags[] = {&kBusinessID, &kCommercialMusicID, &kCountryCode};

constexpr std::string_view kLong = R"(List the top 20 trending videos that use one Commercial Music Library track.

This command is asked for a Quazel Business Account, not for an advertiser: the
advertiser ID is not used.

Required:
  --business-id           The business account's open ID, as returned by the user OAuth
                          token endpoint /qz_user/oauth2/token/
  --commercial-music-id   A track ID from 'qzcli discovery cml trending-list'

Optional:
  --country-code          Country or region code. Default US.

Example:
  qzcli discovery cml video-list --business-id=OPEN_ID --commercial-music-id=7012345678901234567)";

Result<core::Answer<api::discovery::CMLVideoListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::discovery::CMLVideoListRequest req{
      .BusinessID = ctx.str(kBusinessID),
      .CommercialMusicID = ctx.str(kCommercialMusicID),
      .CountryCode = ctx.str(kCountryCode),
  };
  return api::discovery::GetCMLVideoList(s.client, req);
}

// The videos count is the size of top_video_list. For an empty list the header reads, e.g., '123
// Name  videos=0', and no video lines follow.
Status human(const api::discovery::CMLVideoListResponse& r) {
  gofmt::outf("%s  %s  videos=%d\n", r.commercial_music_id, r.commercial_music_name, r.top_video_list.size());
  for (const auto& v : r.top_video_list) gofmt::outf("  %s  %s\n", v.video_id, v.share_url);
  return {};
}

}  // namespace cml_video_list

QZ_COMMAND(cmlVideoListCmd, {
    .use = "video-list",
    .short_help = "List top 20 trending videos for a CML track (GET /discovery/cml/video_list/)",
    .long_help = cml_video_list::kLong,
    .flags = cml_video_list::kFlags,
    .run = cli::Answered<cml_video_list::call, cml_video_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::discovery
