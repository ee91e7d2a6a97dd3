/*
 * Posts a comment on an owned video. build copies six flag values into a CommentCreateRequest.
 * cli::Requested sends it through CreateComment, or with --dry-run prints the body in plain form,
 * and human shows the created comment. The image fields are meant to come from a prior comment
 * image upload.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_create {

using cli::FlagKind;

constexpr cli::Flag kVideoID{.name = "video-id", .usage = "Video (item) ID from 'qzcli business video list'", .required = true};
constexpr cli::Flag kText{.name = "text", .usage = "Comment text"};
constexpr cli::Flag kImageURI{.name = "image-uri", .usage = "image_uri from 'qzcli business comment image upload'"};
// Width and height are read as integers and sent alongside the image URI. Nothing here ties them
// to the image or checks them.
constexpr cli::Flag kImageWidth{.name = "image-width", .kind = FlagKind::Int, .usage = "Width of the uploaded image"};
constexpr cli::Flag kImageHeight{.name = "image-height", .kind = FlagKind::Int, .usage = "Height of the uploaded image"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID,   &kVideoID,    &kText,
                                       &kImageURI,      &kImageWidth,   &kImageHeight, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a comment on an owned Quazel video. A comment carries text, an uploaded
image (--image-uri with --image-width and --image-height, from `qzcli business comment
image upload`), or both.

Token: the Quazel user OAuth token (--qz-access-token); --business-id is its open_id.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --video-id          Post ID from `qzcli business video list`
  --text and/or --image-uri

Optional:
  --image-width, --image-height   Size of the uploaded image
  --dry-run                       Print the body and exit; do not call the API

Example:
  qzcli business comment create --qz-access-token=act.xxx --business-id=OPEN_ID \
    --video-id=7300000000000000000 --text="Thanks for watching!")";

// The first line identifies the new comment. printCommentBody then adds the text cut to 100 bytes
// and the image URL, each only when non-empty, so a text-only comment shows no image line.
Status human(const api::business::CommentCreateRequest&, const api::business::CommentCreateResponse& r) {
  gofmt::outf("comment_id=%s  video_id=%s  user=%s  create_time=%s\n", r.comment_id, r.video_id,
              r.unique_identifier, r.create_time);
  printCommentBody(r.text, r.image_url);
  return {};
}

// Neither --text nor --image-uri is required by the flag table, and build checks neither. The rule
// that at least one must be given is therefore left to the API.
api::business::CommentCreateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .video_id = ctx.str(kVideoID),
          .text = ctx.str(kText),
          .image_uri = ctx.str(kImageURI),
          .image_width = ctx.integer(kImageWidth),
          .image_height = ctx.integer(kImageHeight)};
}

}  // namespace comment_create

QZ_COMMAND(commentCreateCmd, {
    .use = "create",
    .short_help = "Create a comment on an owned Quazel video (POST /business/comment/create/)",
    .long_help = comment_create::kLong,
    .flags = comment_create::kFlags,
    .run = cli::Requested<comment_create::build, api::business::CreateComment, comment_create::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
