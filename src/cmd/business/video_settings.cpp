/*
 * Defines the `video settings` subcommand, which fetches the posting limits of a business account.
 * call sends only the business ID to GetVideoSettings. human prints the privacy options, the three
 * interaction switches and the longest allowed duration on three lines.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace video_settings {

// Only the token and the business ID apply. There is no dry-run flag because the command changes
// nothing.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID};

constexpr std::string_view kLong = R"(Get the posting settings of an owned Quazel account: the privacy levels a post
may use, whether comments, duets and stitches are disabled, and the longest video it may
post, in seconds.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token.
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id

Example:
  qzcli business video settings --qz-access-token=act.xxx --business-id=OPEN_ID --human)";

Status human(const api::business::VideoSettingsResponse& r) {
  // The privacy options come first as one list. A script reading line by line therefore finds the
  // switches on the second line and the duration, in seconds, on the third.
  gofmt::outf("privacy_level_options: %v\n", r.privacy_level_options);
  gofmt::outf("comment_disabled=%v  duet_disabled=%v  stitch_disabled=%v\n", r.comment_disabled, r.duet_disabled,
              r.stitch_disabled);
  gofmt::outf("max_video_post_duration_sec=%d\n", r.max_video_post_duration_sec);
  return {};
}

Result<core::Answer<api::business::VideoSettingsResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::VideoSettingsRequest req{.BusinessID = ctx.str(kBusinessID)};
  return api::business::GetVideoSettings(s.client, req);
}

}  // namespace video_settings

QZ_COMMAND(videoSettingsCmd, {
    .use = "settings",
    .short_help = "Get post privacy settings for a Quazel account (GET /business/video/settings/)",
    .long_help = video_settings::kLong,
    .flags = video_settings::kFlags,
    .run = cli::Answered<video_settings::call, video_settings::human>,
});

}  // namespace qz::cmd::business
