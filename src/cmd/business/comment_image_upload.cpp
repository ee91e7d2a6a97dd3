/*
 * Uploads a local image for later use in a comment or reply. build only records the business ID
 * and the file path. cli::Requested passes that request to UploadCommentImage, or on --dry-run
 * shows dryText under the upload banner. human prints the image_uri, width and height that comment
 * create takes.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace comment_image_upload {

constexpr cli::Flag kImageFile{.name = "image-file", .usage = "Local image file (JPG, JPEG, WebP or PNG; max 5 MB)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kImageFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Upload an image for use in a comment or reply; pass the answer's image_uri,
width and height to `qzcli business comment create` or `reply create`
(--image-uri, --image-width, --image-height).

The image is JPG, JPEG, WebP or PNG, at most 5 MB, between 360x360 and 1080x1920 pixels.

Token: the Quazel user OAuth token (--qz-access-token); --business-id is its open_id.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --image-file        Local image file

Optional:
  --dry-run           Print what would be uploaded and exit; the file is not opened

Example:
  qzcli business comment image upload --qz-access-token=act.xxx --business-id=OPEN_ID --image-file=./reply.png)";

// Unlike the other builds here, this one takes a non-const context and session. It reads nothing
// from the file itself, only the path.
api::business::CommentImageUploadRequest build(cli::Ctx& ctx, cli::Session&) {
  return {.BusinessID = ctx.str(kBusinessID), .ImageFilePath = ctx.str(kImageFile)};
}

std::string dryText(const api::business::CommentImageUploadRequest& r) {
  return gofmt::sprintf("would upload file %s with business_id=%s\n", r.ImageFilePath, r.BusinessID);
}
// With dryRunShows<dryText> as the show hook, a dry run prints a line such as: would upload file
// ./reply.png with business_id=OPEN_ID.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .banner = cli::kDryRunUpload, .show = cli::dryRunShows<dryText>};

Status human(const api::business::CommentImageUploadRequest&, const api::business::CommentImageUploadResponse& r) {
  gofmt::outf("image_uri=%s  width=%d  height=%d\n", r.image_uri, r.width, r.height);
  return {};
}

}  // namespace comment_image_upload

QZ_COMMAND(commentImageUploadCmd, {
    .use = "upload",
    .short_help = "Upload an image for use in a comment (POST /business/comment/image/upload/)",
    .long_help = comment_image_upload::kLong,
    .flags = comment_image_upload::kFlags,
    .run = cli::Requested<comment_image_upload::build, api::business::UploadCommentImage, comment_image_upload::human,
                          comment_image_upload::kDry>,
});

}  // namespace qz::cmd::business
