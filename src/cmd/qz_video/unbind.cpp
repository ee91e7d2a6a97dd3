#include "api/qz_video/qz_video.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::qz_video {

namespace unbind {

constexpr cli::Flag kItemID{.name = "item-id", .usage = "Post ID (item_id from qz-video list)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kItemID};

constexpr std::string_view kLong = R"(Unbind an authorized post from the ad account, typically after its authorization
expired or was revoked by the post's owner.

Required:
  --item-id         Post ID (item_id from qz-video list)
  --advertiser-id   Ad account (global flag; also QUAZEL_ADVERTISER_ID or the credentials file)

Example:
  qzcli qz-video unbind --advertiser-id=123 --item-id=7300000000000000000)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  api::qz_video::UnbindRequest req{.advertiser_id = s.settings.AdvertiserID, .item_id = ctx.str(kItemID)};
  QZ_TRY_ASSIGN(auto answer, api::qz_video::Unbind(s.client, req));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("unbound item_id=%s\n", req.item_id);
  io::outln("OK");
  return {};
}

}  // namespace unbind

QZ_COMMAND(unbindCmd, {
    .use = "unbind",
    .short_help = "Unbind a Flarix Ads post from the ad account (POST /qz_video/unbind/)",
    .long_help = unbind::kLong,
    .flags = unbind::kFlags,
    .run = unbind::run,
});

}  // namespace qz::cmd::qz_video
