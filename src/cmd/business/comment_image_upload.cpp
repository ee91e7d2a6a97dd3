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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::business::CommentImageUploadRequest req{.BusinessID = ctx.str(kBusinessID),
                                               .ImageFilePath = ctx.str(kImageFile)};
  if (ctx.boolean(cli::kDryRun)) {
    io::errln(cli::kDryRunUpload);
    gofmt::outf("would upload file %s with business_id=%s\n", req.ImageFilePath, req.BusinessID);
    return {};
  }
  return sendQuery(ctx, s, req, api::business::UploadCommentImage, [](const api::business::CommentImageUploadResponse& r) {
    gofmt::outf("image_uri=%s  width=%d  height=%d\n", r.image_uri, r.width, r.height);
    return Status{};
  });
}

}  // namespace comment_image_upload

QZ_COMMAND(commentImageUploadCmd, {
    .use = "upload",
    .short_help = "Upload an image for use in a comment (POST /business/comment/image/upload/)",
    .long_help = comment_image_upload::kLong,
    .flags = comment_image_upload::kFlags,
    .run = comment_image_upload::run,
});

}  // namespace qz::cmd::business
