/*
 * Defines `business message media upload`, which sends a local image so that a later message can
 * refer to it by media_id. build records the account, the file path and the media type in a
 * MediaUploadRequest. cli::Requested passes the request to UploadMedia and shows the new media_id
 * through human. Its dry run uses its own form, kDry, which describes the upload from the request
 * instead of printing a body.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_media_upload {

constexpr cli::Flag kFile{.name = "file", .usage = "Local image file (JPG or PNG, max 3 MB)", .required = true};
// Optional. dryText prints whatever this field holds, so an empty value appears empty there rather
// than as IMAGE.
constexpr cli::Flag kMediaType{.name = "media-type", .usage = "Media type (empty sends IMAGE)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kFile, &kMediaType, &cli::kDryRun};

constexpr std::string_view kLong = R"(Upload an image to send in a message. The image is a JPG or PNG of at most 3 MB; the
answer's media_id stays valid for 30 days and goes into `qzcli business message send` as
image.media_id.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --file              Local image file

Optional:
  --media-type        Media type; IMAGE when empty
  --dry-run           Print what would be uploaded and exit; the file is not opened

Example:
  qzcli business message media upload --qz-access-token=act.xxx --business-id=OPEN_ID --file=./photo.png)";

// Only the path is stored. Nothing at this step opens or checks the file, so the size and format
// limits are not enforced here.
api::business::MediaUploadRequest build(cli::Ctx& ctx, cli::Session&) {
  return {.BusinessID = ctx.str(kBusinessID), .FilePath = ctx.str(kFile), .MediaType = ctx.str(kMediaType)};
}

std::string dryText(const api::business::MediaUploadRequest& r) {
  return gofmt::sprintf("would upload file %s with form fields: business_id=%s media_type=%s\n", r.FilePath,
                        r.BusinessID, r.MediaType);
}
// Ties --dry-run to the upload banner and to dryText. For example, ./photo.png, OPEN_ID and IMAGE
// give: would upload file ./photo.png with form fields: business_id=OPEN_ID media_type=IMAGE.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .banner = cli::kDryRunUpload, .show = cli::dryRunShows<dryText>};

Status human(const api::business::MediaUploadRequest&, const api::business::MediaUploadResponse& r) {
  gofmt::outf("media_id=%s\n", r.media_id);
  return {};
}

}  // namespace message_media_upload

QZ_COMMAND(messageMediaUploadCmd, {
    .use = "upload",
    .short_help = "Upload an image for messaging (POST /business/message/media/upload/)",
    .long_help = message_media_upload::kLong,
    .flags = message_media_upload::kFlags,
    .run = cli::Requested<message_media_upload::build, api::business::UploadMedia, message_media_upload::human,
                          message_media_upload::kDry>,
});

}  // namespace qz::cmd::business
