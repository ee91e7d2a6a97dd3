/*
 * Registers the reply-create subcommand, which posts a reply to one comment on a video. Its flags
 * are declared here, build copies their values into a CommentReplyCreateRequest, and
 * cli::Requested ties build, api::business::CreateCommentReply and human together, with
 * kPlainDryRun as the dry-run setting. human receives both the request and the response but prints
 * only from the response.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_reply_create {

using cli::FlagKind;

constexpr cli::Flag kVideoID{.name = "video-id", .usage = "Video (item) ID from 'qzcli business video list'", .required = true};
constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment to reply to (from 'qzcli business comment list')", .required = true};
// Text, image-uri and reply-image-url carry no required mark, so the one-of rule from the long
// help is not expressed in these flag definitions; build forwards all three as read.
constexpr cli::Flag kText{.name = "text", .usage = "Reply text"};
constexpr cli::Flag kImageURI{.name = "image-uri", .usage = "image_uri from 'qzcli business comment image upload'"};
// Width and height are Int flags read through ctx.integer, so they reach the request as numbers,
// not text.
constexpr cli::Flag kImageWidth{.name = "image-width", .kind = FlagKind::Int, .usage = "Width of the uploaded image"};
constexpr cli::Flag kImageHeight{.name = "image-height", .kind = FlagKind::Int, .usage = "Height of the uploaded image"};
constexpr cli::Flag kReplyImageURL{.name = "reply-image-url",
                                   .usage = "Public image URL (its URL property must be verified, see 'qzcli business property')"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID,  &kVideoID,     &kCommentID,     &kText,
                                       &kImageURI,      &kImageWidth,  &kImageHeight, &kReplyImageURL, &cli::kDryRun};

constexpr std::string_view kLong = R"(Reply to a comment on an owned Quazel video. A reply carries one of: text, an
uploaded image (--image-uri with --image-width and --image-height), or --reply-image-url,
a public image address whose URL property must first be verified with
`qzcli business property add` / `verify`.

Token: the Quazel user OAuth token (--qz-access-token); --business-id is its open_id.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --video-id          Post ID from `qzcli business video list`
  --comment-id        Comment to reply to
  one of --text / --image-uri / --reply-image-url

Optional:
  --image-width, --image-height   Size of the uploaded image
  --dry-run                       Print the body and exit; do not call the API

Example:
  qzcli business comment reply create --qz-access-token=act.xxx --business-id=OPEN_ID \
    --video-id=7300000000000000000 --comment-id=7300000000000000001 --text="Glad you like it")";

// Prints one summary line of IDs and creation time from the response, then hands the reply's text
// and image URL to printCommentBody; the request argument goes unused.
Status human(const api::business::CommentReplyCreateRequest&, const api::business::CommentReplyCreateResponse& r) {
  gofmt::outf("comment_id=%s  parent=%s  user=%s  create_time=%s\n", r.comment_id, r.parent_comment_id,
              r.unique_identifier, r.create_time);
  printCommentBody(r.text, r.image_url);
  return {};
}

// Every field is filled from its flag without branching; the session argument is unused, and the
// business ID comes from the shared kBusinessID flag.
api::business::CommentReplyCreateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .video_id = ctx.str(kVideoID),
          .comment_id = ctx.str(kCommentID),
          .reply_image_url = ctx.str(kReplyImageURL),
          .text = ctx.str(kText),
          .image_uri = ctx.str(kImageURI),
          .image_width = ctx.integer(kImageWidth),
          .image_height = ctx.integer(kImageHeight)};
}

}  // namespace comment_reply_create

QZ_COMMAND(commentReplyCreateCmd, {
    .use = "create",
    .short_help = "Reply to a comment on an owned Quazel video (POST /business/comment/reply/create/)",
    .long_help = comment_reply_create::kLong,
    .flags = comment_reply_create::kFlags,
    .run = cli::Requested<comment_reply_create::build, api::business::CreateCommentReply, comment_reply_create::human,
                          kPlainDryRun>,
});

}  // namespace qz::cmd::business
