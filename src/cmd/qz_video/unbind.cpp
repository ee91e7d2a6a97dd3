/*
 * Implements the qz-video "unbind" command. It takes one required post ID, pairs it with the
 * session's advertiser ID in an UnbindRequest, and sends it through Unbind. The human renderer
 * ignores the response body.
 */
#include "api/qz_video/qz_video.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qz_video {

namespace unbind {

// The ID is passed on as a string, so IDs of 19 or more digits are never parsed as numbers.
constexpr cli::Flag kItemID{.name = "item-id", .usage = "Post ID (item_id from qz-video list)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kItemID};

constexpr std::string_view kLong = R"(Unbind an authorized post from the ad account, typically after its authorization
expired or was revoked by the post's owner.

Required:
  --item-id         Post ID (item_id from qz-video list)
  --advertiser-id   Ad account (global flag; also QUAZEL_ADVERTISER_ID or the credentials file)

Example:
  qzcli qz-video unbind --advertiser-id=123 --item-id=7300000000000000000)";

Result<core::Answer<api::qz_video::UnbindResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qz_video::UnbindRequest req{.advertiser_id = s.settings.AdvertiserID, .item_id = ctx.str(kItemID)};
  return api::qz_video::Unbind(s.client, req);
}

// The item ID comes from the flags, not from the response. The confirmation goes to stderr through
// errf, which leaves only "OK" on stdout.
Status human(const cli::Ctx& ctx, const api::qz_video::UnbindResponse&) {
  gofmt::errf("unbound item_id=%s\n", ctx.str(kItemID));
  io::outln("OK");
  return {};
}

}  // namespace unbind

QZ_COMMAND(unbindCmd, {
    .use = "unbind",
    .short_help = "Unbind a Flarix Ads post from the ad account (POST /qz_video/unbind/)",
    .long_help = unbind::kLong,
    .flags = unbind::kFlags,
    .run = cli::Answered<unbind::call, unbind::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::qz_video
