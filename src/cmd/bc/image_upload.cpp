#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace image_upload {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kImageFile{.name = "image-file", .usage = "Path of the certificate image (JPG, JPEG or PNG, at most 10 MB)", .required = true};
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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::bc::ImageUploadRequest req{.BcID = ctx.str(kBcID), .ImageFilePath = ctx.str(kImageFile)};
  if (ctx.boolean(cli::kDryRun)) {
    io::errln(cli::kDryRunBody);
    gofmt::outf("would upload file %s with form fields: bc_id=%s\n", req.ImageFilePath, req.BcID);
    return {};
  }
  QZ_TRY_ASSIGN(auto answer, api::bc::UploadImage(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("image uploaded: %s\n", answer.response.image_id);
  gofmt::outf("%s  %s\n", answer.response.image_id, answer.response.image_url);
  return {};
}

}  // namespace image_upload

QZ_COMMAND(imageUploadCmd, {
    .use = "image-upload",
    .short_help = "Upload a business certificate image (POST /bc/image/upload/)",
    .long_help = image_upload::kLong,
    .flags = image_upload::kFlags,
    .run = image_upload::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
