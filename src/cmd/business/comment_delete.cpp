/*
 * Deletes one of the account's own comments. build makes a CommentDeleteRequest from --business-id
 * and --comment-id. cli::Requested sends it through DeleteComment unless --dry-run prints the
 * plain body, and human confirms.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_delete {

constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment ID (the account's own comment)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kCommentID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Delete one of the account's own comments on an owned Quazel video. Comments by
others cannot be deleted, only hidden (`qzcli business comment hide`).

Token: the Quazel user OAuth token (--qz-access-token); --business-id is its open_id.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --comment-id        Comment ID

Optional:
  --dry-run           Print the body and exit; do not call the API

Example:
  qzcli business comment delete --qz-access-token=act.xxx --business-id=OPEN_ID --comment-id=7300000000000000001)";

// The access token is not a field of the request. It is a flag of the command that the business
// group names as the user token sent as Access-Token.
api::business::CommentDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID), .comment_id = ctx.str(kCommentID)};
}

// The confirmation repeats the requested comment ID. The response is not read.
Status human(const api::business::CommentDeleteRequest& req, const api::business::CommentDeleteResponse&) {
  gofmt::outf("ok: deleted comment_id=%s\n", req.comment_id);
  return {};
}

}  // namespace comment_delete

QZ_COMMAND(commentDeleteCmd, {
    .use = "delete",
    .short_help = "Delete an owned comment on an owned Quazel video (POST /business/comment/delete/)",
    .long_help = comment_delete::kLong,
    .flags = comment_delete::kFlags,
    .run = cli::Requested<comment_delete::build, api::business::DeleteComment, comment_delete::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
