/*
 * Lists one page of comments on an owned video. call maps the nine flags after the token into a
 * CommentListRequest and calls ListComments. human prints each comment with its text and replies
 * through output::PrintList, which also receives the cursor and has_more. Each run fetches exactly
 * one page, and the printed cursor is what the next run passes back.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_list {

using cli::FlagKind;

constexpr cli::Flag kVideoID{.name = "video-id", .usage = "Video (item) ID from 'qzcli business video list'", .required = true};
// Read with ctx.list. The limit of 30 is stated in the usage but not enforced here.
constexpr cli::Flag kCommentIDs{.name = "comment-ids", .kind = FlagKind::StringSlice, .usage = "Only these comment IDs (max 30)"};
// Read through cli::givenBool rather than as a plain bool, so that, per its usage, the field is
// only sent when the flag was actually given.
constexpr cli::Flag kIncludeReplies{.name = "include-replies", .kind = FlagKind::Bool,
                                    .usage = "Include up to 3 replies per top-level comment (sent only when given)"};
constexpr cli::Flag kStatus{.name = "status", .usage = "PUBLIC / ALL (platform default ALL)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "likes / replies / create_time"};
constexpr cli::Flag kSortOrder{.name = "sort-order", .usage = "asc / desc / smart"};
// Int64 because the cursor is a time in milliseconds since 1970. A value such as 1700000000000 is
// far past the 2147483647 ceiling of a 32-bit int.
constexpr cli::Flag kCursor{.name = "cursor", .kind = FlagKind::Int64, .usage = "Cursor from the previous answer (ms since 1970)"};
constexpr cli::Flag kMaxCount{.name = "max-count", .kind = FlagKind::Int, .usage = "Comments per page"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kVideoID, &kCommentIDs, &kIncludeReplies,
                                       &kStatus, &kSortField, &kSortOrder, &kCursor, &kMaxCount};

constexpr std::string_view kLong = R"(List the comments on an owned Quazel video.

Token: the Quazel user OAuth token (Login Kit / Account API), passed with
--qz-access-token; --business-id is its open_id. NOT the Marketing API token.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --video-id          Post ID from `qzcli business video list`

Optional:
  --comment-ids       Only these comments (max 30)
  --include-replies   Return up to 3 replies per top-level comment
  --status            PUBLIC or ALL (platform default ALL)
  --sort-field        likes / replies / create_time
  --sort-order        asc / desc / smart
  --cursor            Cursor from the previous answer (a time in ms since 1970)
  --max-count         Comments per page

Human mode prints the next cursor and has_more on stderr; pass the cursor back with
--cursor for the next page. Nothing pages automatically.

Example:
  qzcli business comment list --qz-access-token=act.xxx --business-id=OPEN_ID --video-id=7300000000000000000 --human)";

// Each comment prints as one line, followed by its text cut to 100 bytes when non-empty. After
// that comes one └ line per entry in reply_list, with that reply's text cut to 80 bytes.
Status human(const api::business::CommentListResponse& r) {
  return output::PrintList(r.comments, output::kNoHint, output::Cursor(r.cursor, r.has_more),
                           [](const api::business::Comment& c) {
                             gofmt::outf("%s  user=%s  likes=%d  replies=%d  status=%s  pinned=%v\n", c.comment_id,
                                         c.username, c.likes, c.replies, c.status, c.pinned);
                             printCommentText(c.text);
                             for (const auto& rep : c.reply_list)
                               gofmt::outf("  └ %s  user=%s  likes=%d  text=%s\n", rep.comment_id, rep.username,
                                           rep.likes, output::Truncate(rep.text, 80));
                           });
}

// Status, sort field and sort order are sent as typed, and their accepted words live only in the
// usage strings. For the next page, take the printed cursor, for example 1700000000000, and run
// again with --cursor=1700000000000 and the same --video-id.
Result<core::Answer<api::business::CommentListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::CommentListRequest req{.BusinessID = ctx.str(kBusinessID),
                                        .VideoID = ctx.str(kVideoID),
                                        .CommentIDs = ctx.list(kCommentIDs),
                                        .IncludeReplies = cli::givenBool(ctx, kIncludeReplies),
                                        .Status = ctx.str(kStatus),
                                        .SortField = ctx.str(kSortField),
                                        .SortOrder = ctx.str(kSortOrder),
                                        .Cursor = ctx.integer(kCursor),
                                        .MaxCount = ctx.integer(kMaxCount)};
  return api::business::ListComments(s.client, req);
}

}  // namespace comment_list

QZ_COMMAND(commentListCmd, {
    .use = "list",
    .short_help = "List comments on an owned Quazel video (GET /business/comment/list/)",
    .long_help = comment_list::kLong,
    .flags = comment_list::kFlags,
    .run = cli::Answered<comment_list::call, comment_list::human>,
});

}  // namespace qz::cmd::business
