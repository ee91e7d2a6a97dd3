/*
 * Implements the qz-video "list" command, which lists posts authorized to an ad account. Four
 * optional flags are read from the command context and combined with the session's advertiser ID
 * into a ListRequest, which ListPosts sends through the session client. cli::Answered pairs call,
 * which fetches the answer, with human, which renders each returned item as one text line under a
 * paging footer. The advertiser ID is not among this command's flags: it comes from the global
 * settings already loaded into the session.
 */
#include "api/qz_video/qz_video.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::qz_video {

namespace list {

using cli::FlagKind;

// ItemTypes receives whatever ctx.list returns for this flag; no default of both types is filled
// in here.
constexpr cli::Flag kItemTypes{.name = "item-types", .kind = FlagKind::StringSlice, .usage = "VIDEO / CAROUSEL (default both)"};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Post text (fuzzy, max 500 characters) or item ID (19+ digits, exact)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (from 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 20)"};
// Only these four flags are registered here; --advertiser-id is global and reaches call through
// s.settings.
constexpr const cli::Flag* kFlags[] = {&kItemTypes, &kKeyword, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the posts authorized to the ad account for Flarix Ads
(applied with `qzcli qz-video authorize`).

Required:
  --advertiser-id   Ad account (global flag; also QUAZEL_ADVERTISER_ID or the credentials file)

Optional:
  --item-types      VIDEO and/or CAROUSEL (default both)
  --keyword         Search: post text (fuzzy, at most 500 characters) or an item ID
                    (19 or more digits, exact match)
  --page            Page number, from 1
  --page-size       Page size 1-50 (default 20)

For VIDEO items carousel_info is null; for CAROUSEL items the values of video_info are
null. video_info may also be empty for posts visible only to their author or friends.

Example:
  qzcli qz-video list --advertiser-id=123 --item-types=VIDEO --page-size=50 --human)";

// PrintList gets three things: the message for an empty list, a paging footer built from
// page_info, and a lambda that prints one row per item. The row holds the item ID, the type
// left-aligned in 8 columns, the auth status in 18, the identity ID, and the post text cut to 60.
// For example, "VIDEO" is padded with three spaces so the later columns line up.
Status human(const api::qz_video::ListResponse& r) {
  return output::PrintList(r.list, "no authorized Flarix Ads posts (run `qzcli qz-video authorize` to add one)",
                           output::Page(r.page_info), [](const api::qz_video::ListItem& it) {
                             gofmt::outf("%s  %-8s  %-18s  identity=%s  %s\n", it.item_info.item_id,
                                         it.item_info.item_type, it.auth_info.ad_auth_status,
                                         it.user_info.identity_id, output::Truncate(it.item_info.text, 60));
                           });
}

// Any Result error from ListPosts is returned unchanged to the runner.
Result<core::Answer<api::qz_video::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qz_video::ListRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                 .ItemTypes = ctx.list(kItemTypes),
                                 .Keyword = ctx.str(kKeyword),
                                 .Page = ctx.integer(kPage),
                                 .PageSize = ctx.integer(kPageSize)};
  return api::qz_video::ListPosts(s.client, req);
}

}  // namespace list

// Advertiser access fits call's reliance on the session's advertiser ID.
QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List Flarix Ads posts authorized to this ad account (GET /qz_video/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::qz_video
