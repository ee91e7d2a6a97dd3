/*
 * Defines 'file image update', which renames one image. cli::Requested uses build to turn the
 * flags into an ImageUpdateRequest, then posts it with api::file::UpdateImage. It then calls human
 * with the request rather than the response, since a success returns an empty object.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::file {

namespace image_update {

// The 1-100 length is stated only in usage; build copies the value as given.
constexpr cli::Flag kFileName{.name = "file-name", .usage = "New file name (1-100 chars, required)", .required = true};
constexpr cli::Flag kImageID{.name = "image-id", .usage = "Image ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kFileName, &kImageID};

constexpr std::string_view kLong = R"(Rename an image of the advertiser's ad material library.

If another image of the advertiser already uses the name, Quazel appends a
millisecond timestamp to it.

Length limit: 1-100 chars.
Response is empty {}; code=0 means success.

Example:
  qzcli file image update --image-id=ad-site-i18n-sg/abc --file-name=spring-cover)";

// Both flags are required, so the request always carries an advertiser id from the session plus
// the two flag strings.
api::file::ImageUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID, .file_name = ctx.str(kFileName), .image_id = ctx.str(kImageID)};
}

// The confirmation goes to stderr and echoes the name asked for. If the server appends a timestamp
// to a duplicate name, as the help text describes, this line does not show it.
Status human(const api::file::ImageUpdateRequest& req) {
  gofmt::errf("ok  image_id=%s  file_name=%s\n", req.image_id, req.file_name);
  return {};
}

}  // namespace image_update

// cli::kNoDryRun matches the flag list, which offers no --dry-run for this command.
QZ_COMMAND(imageUpdateCmd, {
    .use = "update",
    .short_help = "Update the file_name of an image (POST /file/image/ad/update/)",
    .long_help = image_update::kLong,
    .flags = image_update::kFlags,
    .run = cli::Requested<image_update::build, api::file::UpdateImage, image_update::human, cli::kNoDryRun>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
