/*
 * Implements "qzo creator authorized-video-list", which fetches per-post metrics for an authorized
 * creator. call sends the creator ID, optional video IDs and the paging inputs (a page limit and a
 * millisecond cursor) through GetCreatorAuthorizedVideoList. human prints one metrics line per
 * post under a footer built from the answer's cursor and has_more values. To get the next page,
 * pass the printed cursor back with --cursor.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

namespace creator_authorized_video_list {

// According to the help, giving video IDs makes the platform ignore --limit and --cursor.
constexpr cli::Flag kVideoID{.name = "video-id", .kind = cli::FlagKind::StringSlice,
                             .usage = "Video IDs to report on (the platform then ignores --limit and --cursor)"};
constexpr cli::Flag kLimit{.name = "limit", .kind = cli::FlagKind::Int, .usage = "Posts per page, 1-10 (default 10)"};
// The cursor is a time in milliseconds, so values go far beyond 32 bits; the flag is declared
// Int64 for that reason.
constexpr cli::Flag kCursor{.name = "cursor", .kind = cli::FlagKind::Int64,
                            .usage = "Time in milliseconds: posts created before it are returned"};
constexpr const cli::Flag* kFlags[] = {&kCreatorID, &kVideoID, &kLimit, &kCursor};

constexpr std::string_view kLong = R"(Get reporting insights (views, likes, comments, shares, favorites) for the posts
of a creator who authorized your developer app.

Token: an access token the creator granted through the platform's user OAuth (`qzcli qz-user
oauth2 token`), not a Marketing API or Business Center token.

Required:
  --creator-id   The creator's open_id from the user OAuth token answer

Optional:
  --video-id     Video IDs to report on; with them the platform ignores --limit and --cursor
  --limit        Posts per page, 1-10 (platform default 10)
  --cursor       A time in milliseconds; posts created before it are returned (from the
                 previous answer's cursor)

Example:
  qzcli qzo creator authorized-video-list --creator-id=oid --limit=10)";

// Limit and Cursor are both read through ctx.integer; the video-ID list goes in as typed.
Result<core::Answer<api::qzo::CreatorAuthorizedVideoListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::CreatorAuthorizedVideoListRequest req{.CreatorID = ctx.str(kCreatorID), .VideoIDs = ctx.list(kVideoID),
                                                  .Limit = ctx.integer(kLimit), .Cursor = ctx.integer(kCursor)};
  return api::qzo::GetCreatorAuthorizedVideoList(s.client, req);
}

// Cursoring::MoreFirst picks the footer layout built from cursor and has_more. The generic lambda
// prints five counters and a caption cut to 60 characters.
Status human(const api::qzo::CreatorAuthorizedVideoListResponse& r) {
  return output::PrintList(r.posts, "no posts returned",
                           output::Cursor(r.cursor, r.has_more, output::Cursoring::MoreFirst), [](const auto& p) {
                             gofmt::outf("%s  views=%d likes=%d comments=%d shares=%d favorites=%d  %s\n", p.video_id,
                                         p.video_views, p.likes, p.comments, p.shares, p.favorites,
                                         output::Truncate(p.caption, 60));
                           });
}

}  // namespace creator_authorized_video_list

// Client access, although the token this command needs is a creator user-OAuth token, as the help
// explains.
QZ_COMMAND(creatorAuthorizedVideoListCmd, {
    .use = "authorized-video-list",
    .short_help =
        "Get reporting insights for an authorized QZO Creator's videos (GET /qzo/creator/authorized/video/list/)",
    .long_help = creator_authorized_video_list::kLong,
    .flags = creator_authorized_video_list::kFlags,
    .run = cli::Answered<creator_authorized_video_list::call, creator_authorized_video_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
