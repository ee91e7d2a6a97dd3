/*
 * Looks up which products each given video is anchored to in one shop, at shop level or for one
 * campaign, and prints the result. call turns the flags and the session's advertiser ID into a
 * single GetShopVideoVideoAnchors request and returns its answer. human walks the decoded
 * video_list and writes one stdout line for each video and product pair. Both are bound into one
 * command entry through cli::Answered below.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace shop_video_video_anchors {

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "BC ID (required)", .required = true};
// StringSlice makes the flag repeatable, and call reads the collected values as one list through
// ctx.list.
constexpr cli::Flag kItemID{.name = "item-id", .kind = cli::FlagKind::StringSlice,
                            .usage = "Repeatable. Quazel video item_id (max 20)", .required = true};
// Not marked required. When it is omitted, ctx.str gives an empty campaign_id, which is handed to
// the API layer as is.
constexpr cli::Flag kCampaignID{.name = "campaign-id",
                                .usage = "Required when items are used in campaign-level customized posts"};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kBcID, &kItemID, &kCampaignID};

constexpr std::string_view kLong = R"(Get the shop-level or campaign-level product linkage of videos used in customized posts.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   BC authorized to access the Shop
  --item-id                  Quazel video item_id (repeatable, max 20)

Conditional:
  --campaign-id              Required when the items are used in campaign-level customized posts

Example:
  qzcli ordala shop-video-video-anchors --store-id=STORE_ID --store-authorized-bc-id=BC_ID --item-id=ITEM_ID)";

// The advertiser ID comes from the resolved session settings rather than from any flag in kFlags.
// Every other field is read straight from a flag.
Result<core::Answer<api::ordala::ShopVideoVideoAnchorsResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::ordala::GetShopVideoVideoAnchors(s.client, {
                                                             .advertiser_id = s.settings.AdvertiserID,
                                                             .store_id = ctx.str(kStoreID),
                                                             .store_authorized_bc_id = ctx.str(kBcID),
                                                             .item_ids = ctx.list(kItemID),
                                                             .campaign_id = ctx.str(kCampaignID),
                                                         });
}

// Renders the response as text, with no further calls.
Status human(const api::ordala::ShopVideoVideoAnchorsResponse& resp) {
  const auto& videos = resp.video_list;
  // An empty video_list is not treated as an error. The note goes to stderr and success is
  // returned, so stdout stays empty.
  if (videos.empty()) {
    io::errln("no anchors found for the provided item_ids");
    return {};
  }
  for (const auto& v : videos) {
    // A video with no products still gets one line, so it does not vanish from the output. For
    // example, a video with 3 products prints 3 lines and one with none prints 1, each line led by
    // its item_id.
    if (v.product_list.empty()) gofmt::outf("%s  (no products)\n", v.item_id);
    for (const auto& p : v.product_list)
      gofmt::outf("%s  spu=%s  src=%s  title=%s\n", v.item_id, p.spu_id, p.anchor_source, output::Truncate(p.title, 40));
  }
  return {};
}

}  // namespace shop_video_video_anchors

// Advertiser access matches call, which reads s.settings.AdvertiserID.
QZ_COMMAND(shopVideoVideoAnchorsCmd, {
    .use = "shop-video-video-anchors",
    .short_help = "Get product linkage details of videos in customized posts (POST /ordala/creation/shop_video/video_anchors/)",
    .long_help = shop_video_video_anchors::kLong,
    .flags = shop_video_video_anchors::kFlags,
    .run = cli::Answered<shop_video_video_anchors::call, shop_video_video_anchors::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
