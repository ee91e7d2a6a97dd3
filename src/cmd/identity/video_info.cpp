/*
 * Implements `identity video info`. call requires at least one of --item-id or --item-ids. It
 * sends both, along with the identity, type, BC id and item type, to api::identity::GetVideoInfo.
 * human walks resp.Items() and prints each post with whichever video, carousel and auth details it
 * carries.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::identity {

namespace video_info {

constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "REQUIRED. AUTH_CODE / QZ_USER / BC_AUTH_QZ",
                                  .required = true};
// The usage text calls the two item flags exclusive, but call only rejects the case where both are
// empty; when both are given, both are sent.
constexpr cli::Flag kItemID{.name = "item-id", .usage = "Single Quazel post ID (mutually exclusive with --item-ids)"};
// The 20-post limit is stated only in the usage text; the list from ctx.list is sent without being
// counted.
constexpr cli::Flag kItemIDs{.name = "item-ids", .kind = cli::FlagKind::StringSlice,
                             .usage = "Multiple Quazel post IDs, max 20 (mutually exclusive with --item-id)"};
constexpr cli::Flag kItemType{.name = "item-type", .usage = "VIDEO (default) / CAROUSEL"};
constexpr const cli::Flag* kFlags[] = {&kIdentityID, &kIdentityType, &kIdentityAuthorizedBcID, &kItemID, &kItemIDs,
                                       &kItemType};

constexpr std::string_view kLong = R"(Drill down into one or many posts under an identity: text, status, the anchor
list and, by item type, video_info or carousel_info, plus auth_info for AUTH_CODE
identities.

Pass exactly one of:
  --item-id    One post; answered in video_detail (an object)
  --item-ids   Up to 20 posts; answered in video_details (a list)

Required:
  --identity-id     Identity ID
  --identity-type   AUTH_CODE / QZ_USER / BC_AUTH_QZ
Optional:
  --identity-authorized-bc-id   Required when --identity-type=BC_AUTH_QZ
  --item-type                   VIDEO (default) / CAROUSEL (a photo post)

Examples:
  qzcli identity video info --identity-id=I --identity-type=QZ_USER --item-id=P
  qzcli identity video info --identity-id=I --identity-type=AUTH_CODE --item-ids=P1,P2
  qzcli identity video info --identity-id=I --identity-type=BC_AUTH_QZ --identity-authorized-bc-id=B --item-id=P --item-type=CAROUSEL)";

Result<core::Answer<api::identity::VideoInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // With neither flag, the command fails before any request. With --item-id=P alone, ItemIDs is
  // sent as an empty list. With --item-ids=P1,P2 alone, ItemID is sent empty.
  if (ctx.str(kItemID).empty() && ctx.list(kItemIDs).empty()) return fail("either --item-id or --item-ids is required");
  return api::identity::GetVideoInfo(s.client, {
                                                   .AdvertiserID = s.settings.AdvertiserID,
                                                   .IdentityID = ctx.str(kIdentityID),
                                                   .IdentityType = ctx.str(kIdentityType),
                                                   .IdentityAuthorizedBcID = ctx.str(kIdentityAuthorizedBcID),
                                                   .ItemID = ctx.str(kItemID),
                                                   .ItemIDs = ctx.list(kItemIDs),
                                                   .ItemType = ctx.str(kItemType),
                                               });
}

Status human(const api::identity::VideoInfoResponse& resp) {
  // Items() is read in every case, so the same loop prints the answer whether --item-id or
  // --item-ids was used.
  for (const auto& d : resp.Items()) {
    // The caption is passed through output::Truncate with 60 before %q quotes it, which keeps a
    // long text from stretching the row.
    gofmt::outf("%s  %s  status=%s  %q\n", d.item_id, d.item_type, d.status, output::Truncate(d.text, 60));
    // Each detail block prints only when its optional is set, so a post may show no indented
    // lines, one, or several.
    if (const auto& v = d.video_info)
      gofmt::outf("  video: %dx%d  dur=%.2fs  size=%d  bitrate=%d\n", v->width, v->height, v->duration, v->size,
                  v->bit_rate);
    if (const auto& c = d.carousel_info)
      gofmt::outf("  carousel: images=%d  music=%v\n", c->image_info.size(), c->music_info.has_value());
    if (const auto& a = d.auth_info)
      gofmt::outf("  auth: status=%s  start=%s  end=%s\n", a->ad_auth_status, a->auth_start_time, a->auth_end_time);
  }
  return {};
}

}  // namespace video_info

QZ_COMMAND(videoInfoCmd, {
    .use = "info",
    .short_help = "Get info about Quazel posts (GET /identity/video/info/)",
    .long_help = video_info::kLong,
    .flags = video_info::kFlags,
    .run = cli::Answered<video_info::call, video_info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::identity
