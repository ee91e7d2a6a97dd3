/*
 * Implements `identity video list`. call refuses an empty advertiser id. It then forwards the
 * identity, type, BC id, item type, keyword, cursor and count to api::identity::ListVideos. human
 * prints each post in video_list as one row through output::PrintList, with cursor paging in the
 * Count style written to Stream::Out.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::identity {

namespace video_list {

constexpr cli::Flag kIdentityType{.name = "identity-type",
                                  .usage = "REQUIRED. CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ",
                                  .required = true};
constexpr cli::Flag kItemType{.name = "item-type", .usage = "VIDEO (default) / CAROUSEL"};
// The AUTH_CODE restriction exists only in the usage text; a keyword given with another type is
// still sent.
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Search keyword (only when identity-type=AUTH_CODE)"};
// A string flag, so either kind of cursor passes through unchanged. Per the long help, it is a
// post timestamp for QZ_USER and BC_AUTH_QZ, and a generic cursor for AUTH_CODE.
constexpr cli::Flag kCursor{.name = "cursor", .usage = "Pagination cursor"};
// Without --count, the request carries whatever ctx.integer yields for an unset flag. The 1-20
// range is not checked here.
constexpr cli::Flag kCount{.name = "count", .kind = cli::FlagKind::Int,
                           .usage = "Number of posts (1-20). Default: Quazel's default"};
constexpr const cli::Flag* kFlags[] = {&kIdentityID, &kIdentityType, &kIdentityAuthorizedBcID, &kItemType,
                                       &kKeyword, &kCursor, &kCount};

constexpr std::string_view kLong = R"(List up to 20 posts (videos or carousels) under an identity.

The returned item_id values serve as creative_info.quazel_item_id when creating
Flarix Ads with 'qzcli auvana ad create'.

Paging: for QZ_USER and BC_AUTH_QZ identities the cursor is the timestamp of the last
returned post; for AUTH_CODE it is a generic paging cursor, to be followed only while
has_more is true.

Required:
  --identity-id     Identity ID
  --identity-type   CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ
Optional:
  --identity-authorized-bc-id   Required when --identity-type=BC_AUTH_QZ
  --item-type                   VIDEO (default) / CAROUSEL
  --keyword                     Search keyword (AUTH_CODE identities only)
  --cursor                      Pagination cursor from the previous answer
  --count                       Number of posts, 1-20

Examples:
  qzcli identity video list --identity-id=I --identity-type=QZ_USER
  qzcli identity video list --identity-id=I --identity-type=AUTH_CODE --keyword=summer
  qzcli identity video list --identity-id=I --identity-type=QZ_USER --item-type=CAROUSEL --count=20)";

Result<core::Answer<api::identity::ListVideosResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The only local check; the identity id and type rely on their required marks.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  return api::identity::ListVideos(s.client, {
                                                 .AdvertiserID = s.settings.AdvertiserID,
                                                 .IdentityID = ctx.str(kIdentityID),
                                                 .IdentityType = ctx.str(kIdentityType),
                                                 .IdentityAuthorizedBcID = ctx.str(kIdentityAuthorizedBcID),
                                                 .ItemType = ctx.str(kItemType),
                                                 .Keyword = ctx.str(kKeyword),
                                                 .Cursor = ctx.str(kCursor),
                                                 .Count = ctx.integer(kCount),
                                             });
}

Status human(const api::identity::ListVideosResponse& r) {
  return output::PrintList(
      r.video_list, output::kNoHint,
      output::Cursor(r.cursor, r.has_more, output::Cursoring::Count, output::Stream::Out), [](const auto& v) {
        // Same row as the first line of video info: id, type, status, and the caption truncated
        // with 60 and then quoted.
        gofmt::outf("%s  %s  status=%s  %q\n", v.item_id, v.item_type, v.status, output::Truncate(v.text, 60));
      });
}

}  // namespace video_list

QZ_COMMAND(videoListCmd, {
    .use = "list",
    .short_help = "List Quazel posts under an identity (GET /identity/video/get/)",
    .long_help = video_list::kLong,
    .flags = video_list::kFlags,
    .run = cli::Answered<video_list::call, video_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::identity
