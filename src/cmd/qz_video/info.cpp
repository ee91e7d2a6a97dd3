/*
 * Defines `qz-video info`, which resolves an authorization code into the post, identity and video
 * it names, without binding the post. call builds an InfoRequest from the session's advertiser ID
 * and the required code, then returns GetInfo's answer. cli::Answered prints that answer through
 * human.
 */
#include "api/qz_video/qz_video.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qz_video {

namespace info {

constexpr cli::Flag kAuthCode{.name = "auth-code", .usage = "Authorization code from the post's owner (e.g. #AbC...=)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAuthCode};

constexpr std::string_view kLong = R"(Look up what a Flarix Ads authorization code points to.

The post's owner creates the code in the Quazel app (the post's ad-authorization setting)
and hands it over. This command resolves it into the post's item_id and item type, the
publishing identity (identity_id, identity_type) and its video; an ad's creative then uses
them as its post item id, identity id and identity type.

Looking a code up does not bind the post: run `qzcli qz-video authorize` to apply it to the
ad account.

A "+" in the code needs no escaping: the query encoder sends it as %2B.

Required:
  --auth-code       The authorization code
  --advertiser-id   Ad account (global flag; also QUAZEL_ADVERTISER_ID or the credentials file)

Example:
  qzcli qz-video info --advertiser-id=123 --auth-code='#AbCdEf+gH/IjKlMnOpQrStUvWxYz0123456789AbCdEfGhIjKlMnOpQrStUvWxY=' --human)";

// Prints the fields in a fixed column layout. The video line appears only when video_id is
// non-empty; for example, a 15-second 1080 by 1920 clip prints 1080x1920  15.0s followed by its
// ID.
Status human(const api::qz_video::InfoResponse& r) {
  gofmt::outf("item_id:      %s\n", r.item_info.item_id);
  gofmt::outf("item_type:    %s\n", r.item_info.item_type);
  gofmt::outf("identity_id:  %s  (%s)\n", r.user_info.identity_id, r.user_info.identity_type);
  gofmt::outf("quazel_name:  %s\n", r.user_info.quazel_name);
  gofmt::outf("auth window:  %s → %s\n", r.auth_info.auth_start_time, r.auth_info.auth_end_time);
  // A reference binding, so the video record is read in place for the one optional line.
  const auto& v = r.video_info;
  if (!v.video_id.empty()) gofmt::outf("video:        %dx%d  %.1fs  %s\n", v.width, v.height, v.duration, v.video_id);
  return {};
}

Result<core::Answer<api::qz_video::InfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The API function tests the advertiser first ("advertiser_id is required"), before the code.
  api::qz_video::InfoRequest req{.AdvertiserID = s.settings.AdvertiserID, .AuthCode = ctx.str(kAuthCode)};
  return api::qz_video::GetInfo(s.client, req);
}

}  // namespace info

// Unlike authorize, which writes and needs advertiser access, this lookup is registered with
// client access, even though its request carries the advertiser ID.
QZ_COMMAND(infoCmd, {
    .use = "info",
    .short_help = "Look up Flarix Ads post info by auth_code (GET /qz_video/info/)",
    .long_help = info::kLong,
    .flags = info::kFlags,
    .run = cli::Answered<info::call, info::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qz_video
