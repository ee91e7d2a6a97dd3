/*
 * Uploads a business certificate image to a Business Center. build turns the two required flags
 * into an ImageUploadRequest. cli::Requested receives that builder together with
 * api::bc::UploadImage, the human printer and the dry-run form kDry. human writes a labelled
 * confirmation to stderr and a single data line to stdout.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace image_upload {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kImageFile{.name = "image-file", .usage = "Path of the certificate image (JPG, JPEG or PNG, at most 10 MB)", .required = true};
// The shared cli::kDryRun flag sits beside the two command flags, and kDry below refers to the
// same flag object.
constexpr const cli::Flag* kFlags[] = {&kBcID, &kImageFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Upload a business certificate image to a Business Center.

The returned image_id goes into the body of 'qzcli bc advertiser create': as license_image_id
(mainland China, Hong Kong) or within qualification_image_ids (France, Brazil, Mexico).
The image is a JPG, JPEG or PNG file of at most 10 MB.

Required:
  --bc-id        Business Center ID
  --image-file   Path of the image

Use --dry-run to show what would be uploaded without calling the API.

Example:
  qzcli bc image-upload --bc-id=7000000000000000001 --image-file=./license.png)";

// Both values are copied as given and the session argument is not consulted, so nothing in build
// can fail.
api::bc::ImageUploadRequest build(cli::Ctx& ctx, cli::Session&) {
  return {.BcID = ctx.str(kBcID), .ImageFilePath = ctx.str(kImageFile)};
}

// Only the path and the bc_id form field are named, and the file itself is not read here. With
// --image-file=./license.png the line starts 'would upload file ./license.png with form fields:
// bc_id='.
std::string dryText(const api::bc::ImageUploadRequest& r) {
  return gofmt::sprintf("would upload file %s with form fields: bc_id=%s\n", r.ImageFilePath, r.BcID);
}
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .show = cli::dryRunShows<dryText>};

// The request argument is unused. stdout gets only the image id and URL separated by two spaces,
// so the id can be piped onward while the label stays on stderr.
Status human(const api::bc::ImageUploadRequest&, const api::bc::ImageUploadResponse& r) {
  gofmt::errf("image uploaded: %s\n", r.image_id);
  gofmt::outf("%s  %s\n", r.image_id, r.image_url);
  return {};
}

}  // namespace image_upload

QZ_COMMAND(imageUploadCmd, {
    .use = "image-upload",
    .short_help = "Upload a business certificate image (POST /bc/image/upload/)",
    .long_help = image_upload::kLong,
    .flags = image_upload::kFlags,
    .run = cli::Requested<image_upload::build, api::bc::UploadImage, image_upload::human, image_upload::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
