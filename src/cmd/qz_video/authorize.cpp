/*
 * Defines `qz-video authorize`, which applies a post's authorization code to the ad account. build
 * combines the session's advertiser ID with the required code and the optional original-post code.
 * cli::Requested sends the AuthorizeRequest through api::qz_video::Authorize, and human reports
 * success. --dry-run is the shared cli::kDryRun flag, and kDry sets neither a style nor a banner.
 */
#include "api/qz_video/qz_video.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::qz_video {

namespace authorize {

constexpr cli::Flag kAuthCode{.name = "auth-code", .usage = "Authorization code from the post's owner", .required = true};
// Optional: left unset for a post that is not a duet or stitch and mentions no other post.
constexpr cli::Flag kOriginalPostAuthCode{
    .name = "original-post-auth-code",
    .usage = "Authorization code of the original post (duet / stitch, or the one mentioned post)"};
constexpr const cli::Flag* kFlags[] = {&kAuthCode, &kOriginalPostAuthCode, &cli::kDryRun};

constexpr std::string_view kLong = R"(Apply a Flarix Ads authorization code to the ad account: the post is bound to the
account and listed by `qzcli qz-video list`, ready to be used in ads. Obtaining a code
is not enough; it must be applied here.

When the post is a duet or a stitch of another post, or mentions another post (at most
one), pass the original post's code with --original-post-auth-code.

The body carries the codes unchanged ("+" and "/" included).

Required:
  --auth-code                  The authorization code (from the post's owner)
  --advertiser-id              Ad account (global flag; also QUAZEL_ADVERTISER_ID or the credentials file)

Optional:
  --original-post-auth-code    Code of the original post
  --dry-run                    Print the body and exit

Example:
  qzcli qz-video authorize --advertiser-id=123 --auth-code='#AbCdEf+gH/IjKlMnOpQrStUvWxYz0123456789AbCdEfGhIjKlMnOpQrStUvWxY=')";

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

// The codes are copied as typed, with no escaping or trimming, so characters such as + and / reach
// the body unchanged.
api::qz_video::AuthorizeRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID,
          .auth_code = ctx.str(kAuthCode),
          .original_post_auth_code = ctx.str(kOriginalPostAuthCode)};
}

Status human(const api::qz_video::AuthorizeRequest&, const api::qz_video::AuthorizeResponse&) {
  // The confirmation goes to stderr and a bare OK to stdout, so a script capturing stdout sees
  // only OK.
  io::errln("authorization applied");
  io::outln("OK");
  return {};
}

}  // namespace authorize

QZ_COMMAND(authorizeCmd, {
    .use = "authorize",
    .short_help = "Apply a Flarix Ads authorization code (POST /qz_video/authorize/)",
    .long_help = authorize::kLong,
    .flags = authorize::kFlags,
    .run = cli::Requested<authorize::build, api::qz_video::Authorize, authorize::human, authorize::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::qz_video
