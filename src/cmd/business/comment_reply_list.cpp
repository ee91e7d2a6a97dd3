/*
 * Registers the reply-list subcommand, which lists the replies to one parent comment a page at a
 * time. call copies the flag values into a CommentReplyListRequest and sends it with the session's
 * client via ListCommentReplies. cli::Answered pairs call with human, which prints one entry per
 * reply and passes the answer's cursor and has_more to output::PrintList for the paging footer.
 * call issues a single request, so a later page needs the returned cursor fed back through
 * --cursor.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_reply_list {

using cli::FlagKind;

constexpr cli::Flag kVideoID{.name = "video-id", .usage = "Video (item) ID from 'qzcli business video list'", .required = true};
constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Parent comment ID from 'qzcli business comment list'", .required = true};
// Status and both sort flags are plain strings passed through untouched; they are not checked
// against the listed choices here.
constexpr cli::Flag kStatus{.name = "status", .usage = "PUBLIC / ALL (platform default ALL)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "likes / replies / create_time"};
constexpr cli::Flag kSortOrder{.name = "sort-order", .usage = "asc / desc"};
// Int64 because the cursor is a millisecond timestamp: a time around 1,700,000,000,000 ms is far
// beyond the 2,147,483,647 limit of a 32-bit int.
constexpr cli::Flag kCursor{.name = "cursor", .kind = FlagKind::Int64, .usage = "Cursor from the previous answer (ms since 1970)"};
constexpr cli::Flag kMaxCount{.name = "max-count", .kind = FlagKind::Int, .usage = "Replies per page"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kVideoID,  &kCommentID,
                                       &kStatus,        &kSortField,  &kSortOrder, &kCursor, &kMaxCount};

constexpr std::string_view kLong = R"(List all replies to a comment on an owned Quazel video. Replies to hidden
comments cannot be listed.

Token: the Quazel user OAuth token (--qz-access-token); --business-id is its open_id.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --video-id          Post ID from `qzcli business video list`
  --comment-id        Parent comment ID from `qzcli business comment list`

Optional:
  --status            PUBLIC or ALL (platform default ALL)
  --sort-field        likes / replies / create_time
  --sort-order        asc / desc
  --cursor            Cursor from the previous answer (a time in ms since 1970)
  --max-count         Replies per page

Example:
  qzcli business comment reply list --qz-access-token=act.xxx --business-id=OPEN_ID \
    --video-id=7300000000000000000 --comment-id=7300000000000000001)";

// Each reply prints an ID, user, likes, status and parent line followed by its text via
// printCommentText; kNoHint sits in the empty-list slot where other commands pass a message.
Status human(const api::business::CommentReplyListResponse& r) {
  return output::PrintList(r.comments, output::kNoHint, output::Cursor(r.cursor, r.has_more), [](const auto& c) {
    gofmt::outf("%s  user=%s  likes=%d  status=%s  parent=%s\n", c.comment_id, c.username, c.likes, c.status,
                c.parent_comment_id);
    printCommentText(c.text);
  });
}

// Builds the request straight from the flags and returns the API answer unchanged, so errors from
// ListCommentReplies reach cli::Answered as they are.
Result<core::Answer<api::business::CommentReplyListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::CommentReplyListRequest req{.BusinessID = ctx.str(kBusinessID),
                                             .VideoID = ctx.str(kVideoID),
                                             .CommentID = ctx.str(kCommentID),
                                             .Status = ctx.str(kStatus),
                                             .SortField = ctx.str(kSortField),
                                             .SortOrder = ctx.str(kSortOrder),
                                             .Cursor = ctx.integer(kCursor),
                                             .MaxCount = ctx.integer(kMaxCount)};
  return api::business::ListCommentReplies(s.client, req);
}

}  // namespace comment_reply_list

QZ_COMMAND(commentReplyListCmd, {
    .use = "list",
    .short_help = "List all replies to a comment (GET /business/comment/reply/list/)",
    .long_help = comment_reply_list::kLong,
    .flags = comment_reply_list::kFlags,
    .run = cli::Answered<comment_reply_list::call, comment_reply_list::human>,
});

}  // namespace qz::cmd::business
