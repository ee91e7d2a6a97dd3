/*
 * Hides or unhides one comment. build fills a CommentHideRequest from four flags. cli::Requested
 * sends it through HideComment or prints the plain dry-run body, and human echoes what was asked.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_hide {

constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment ID", .required = true};
constexpr cli::Flag kVideoID{.name = "video-id", .usage = "Video (item) ID the comment belongs to", .required = true};
// The action is sent as typed. HIDE and UNHIDE are named only in the usage, so a lower-case or
// other value reaches the API unchanged.
constexpr cli::Flag kAction{.name = "action", .usage = "HIDE / UNHIDE", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kCommentID, &kVideoID, &kAction, &cli::kDryRun};

constexpr std::string_view kLong = R"(Hide or unhide a comment on an owned Quazel video. Unhiding may not take
effect because of moderation or privacy settings; the list's status field or the
comment.update webhook shows the state.

Token: the Quazel user OAuth token (--qz-access-token); --business-id is its open_id.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --comment-id        Comment ID
  --video-id          Post ID the comment belongs to
  --action            HIDE or UNHIDE (sent as given)

Optional:
  --dry-run           Print the body and exit; do not call the API

Example:
  qzcli business comment hide --qz-access-token=act.xxx --business-id=OPEN_ID \
    --comment-id=7300000000000000001 --video-id=7300000000000000000 --action=HIDE)";

api::business::CommentHideRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .comment_id = ctx.str(kCommentID),
          .video_id = ctx.str(kVideoID),
          .action = ctx.str(kAction)};
}

// All three values come from the request, so the line reports what was asked, not the state
// reached. Per the help, an UNHIDE may not take effect, and only the list's status field or the
// webhook shows the outcome.
Status human(const api::business::CommentHideRequest& req, const api::business::CommentHideResponse&) {
  gofmt::outf("ok: comment_id=%s video_id=%s action=%s\n", req.comment_id, req.video_id, req.action);
  return {};
}

}  // namespace comment_hide

QZ_COMMAND(commentHideCmd, {
    .use = "hide",
    .short_help = "Hide or unhide a comment on an owned Quazel video (POST /business/comment/hide/)",
    .long_help = comment_hide::kLong,
    .flags = comment_hide::kFlags,
    .run = cli::Requested<comment_hide::build, api::business::HideComment, comment_hide::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
