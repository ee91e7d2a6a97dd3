/*
 * Likes or unlikes one comment. build makes a CommentLikeRequest from --business-id, --comment-id
 * and --action. cli::Requested sends it through LikeComment or prints the plain dry-run body, and
 * human confirms.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_like {

constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment ID", .required = true};
// Sent as typed. LIKE and UNLIKE appear only in the usage and help, and no check is made here.
constexpr cli::Flag kAction{.name = "action", .usage = "LIKE / UNLIKE", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kCommentID, &kAction, &cli::kDryRun};

constexpr std::string_view kLong = R"(Like or unlike a comment on an owned Quazel video. The token needs the scope
comment.list.manage.

Token: the Quazel user OAuth token (--qz-access-token); --business-id is its open_id.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --comment-id        Comment ID
  --action            LIKE or UNLIKE (sent as given)

Optional:
  --dry-run           Print the body and exit; do not call the API

Example:
  qzcli business comment like --qz-access-token=act.xxx --business-id=OPEN_ID \
    --comment-id=7300000000000000001 --action=LIKE)";

api::business::CommentLikeRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID), .comment_id = ctx.str(kCommentID), .action = ctx.str(kAction)};
}

// The confirmation echoes the request's comment ID and action, for example ok:
// comment_id=7300000000000000001 action=LIKE. The response body is never read.
Status human(const api::business::CommentLikeRequest& req, const api::business::CommentLikeResponse&) {
  gofmt::outf("ok: comment_id=%s action=%s\n", req.comment_id, req.action);
  return {};
}

}  // namespace comment_like

QZ_COMMAND(commentLikeCmd, {
    .use = "like",
    .short_help = "Like or unlike a comment on an owned Quazel video (POST /business/comment/like/)",
    .long_help = comment_like::kLong,
    .flags = comment_like::kFlags,
    .run = cli::Requested<comment_like::build, api::business::LikeComment, comment_like::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
