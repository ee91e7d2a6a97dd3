/*
 * Sends a crop or Gaussian-pad request for an image already in the library. build copies the flags
 * and the advertiser id into an ImageEditRequest and returns it only after Validate() passes.
 * cli::Requested pairs it with EditImage, with human for the printed result, and with kTypedDry
 * for --dry-run.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace image_edit {

using cli::FlagKind;
constexpr cli::Flag kImageID{.name = "image-id", .usage = "Source image ID (required)", .required = true};
// No default is filled in here; an unset --edit-method reaches the request as an empty string.
constexpr cli::Flag kEditMethod{.name = "edit-method", .usage = "Edit method: fix_size / only_gauss_pad / gauss_padding_reserve_score (default fix_size)"};
constexpr cli::Flag kWidth{.name = "width", .kind = FlagKind::Int, .usage = "Output width (required)", .required = true};
constexpr cli::Flag kHeight{.name = "height", .kind = FlagKind::Int, .usage = "Output height (required)", .required = true};
constexpr cli::Flag kImageName{.name = "image-name", .usage = "Output image name (auto-generated if absent)"};
constexpr const cli::Flag* kFlags[] = {&kImageID, &kEditMethod, &kWidth, &kHeight, &kImageName, &kDryRunTyped};

constexpr std::string_view kLong = R"(Crop an image already in the asset library, or pad it with Gaussian blur. The edited
image is uploaded back to the library and a NEW image_id is returned.

Required:
  --image-id      Source image ID
  --width         Output width
  --height        Output height

Optional:
  --edit-method   fix_size                      fixed-size crop, no padding (default)
                  only_gauss_pad                Gaussian-blur padding only, no crop
                  gauss_padding_reserve_score   subject-aware Gaussian padding
  --image-name    Output image name (generated when absent)
  --dry-run       Print the body and exit without calling the API

Recommended source resolution: ≥ 1200x628.

Example:
  qzcli creative image edit --image-id=ad-site-i18n-sg/202501015d0d --width=620 --height=788)";

// Width and height are required flags, but their values are not range-checked in this function.
Result<api::creative::ImageEditRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::creative::ImageEditRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .image_id = ctx.str(kImageID),
      .edit_method = ctx.str(kEditMethod),
      .width = ctx.integer(kWidth),
      .height = ctx.integer(kHeight),
      .image_name = ctx.str(kImageName),
  };
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::creative::ImageEditRequest&, const api::creative::ImageEditResponse& r) {
  // The new image's id, dimensions, format and byte size go to stderr. stdout gets only image_url,
  // so the output can be piped on.
  gofmt::errf("edited image: %s (%dx%d, %s, %d bytes)\n", r.image_id, r.width, r.height, r.format, r.size);
  io::outln(r.image_url);
  return {};
}

}  // namespace image_edit

QZ_COMMAND(imageEditCmd, {
    .use = "edit",
    .short_help = "Crop / pad an existing image (POST /creative/image/edit/)",
    .long_help = image_edit::kLong,
    .flags = image_edit::kFlags,
    .run = cli::Requested<image_edit::build, api::creative::EditImage, image_edit::human, kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
