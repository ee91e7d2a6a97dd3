/*
 * Creates a pixel (`pixel create`). build turns the flags and the session's advertiser into a
 * CreateRequest, api::pixel::Create sends it, and human prints the new pixel. The Requested
 * template joins these three with the dry-run form, so --dry-run prints the request and skips the
 * API.
 */
#include "api/pixel/pixel.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::pixel {

namespace create {

// Required; the 40-character and uniqueness limits in its usage are not checked in this file.
constexpr cli::Flag kPixelName{.name = "pixel-name", .usage = "Pixel name (max 40 chars, unique within the advertiser)", .required = true};
constexpr cli::Flag kPixelCategory{.name = "pixel-category", .usage = "Deprecated legacy category (ONLINE_STORE / FILLING_FORM / CONTACTS / LANDING_PAGE / CUSTOMIZE_EVENTS)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kPixelName, &kPixelCategory, &kDryRun};

constexpr std::string_view kLong = R"(Create a pixel under the advertiser (POST /pixel/create/).

Required:
  --advertiser-id    Advertiser ID (global flag, also resolves from env/config)
  --pixel-name       Pixel name. Length limit 40 chars, no emojis, must be unique within the advertiser

Optional:
  --pixel-category   Deprecated. Legacy values: ONLINE_STORE, FILLING_FORM, CONTACTS, LANDING_PAGE,
                     CUSTOMIZE_EVENTS (platform default CUSTOMIZE_EVENTS)
  --dry-run          Print the request and exit without calling the API

The answer carries pixel_id and pixel_code, the default advanced-matching switches and
pixel_script, the snippet to install on your site.

Example:
  qzcli pixel create --pixel-name="Main store")";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

// The advertiser comes from the resolved session settings, not from a flag of this command; an
// unset --pixel-category is passed on as whatever ctx.str yields for it.
api::pixel::CreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID,
          .pixel_name = ctx.str(kPixelName),
          .pixel_category = ctx.str(kPixelCategory)};
}

// Ignores the request; the notice with the new pixel_id goes through errf, and the data line (id,
// name, code, category) goes through outf.
Status human(const api::pixel::CreateRequest&, const api::pixel::CreateResponse& r) {
  gofmt::errf("pixel created: %s\n", r.pixel_id);
  gofmt::outf("%s  %s  code=%s  category=%s\n", r.pixel_id, r.pixel_name, r.pixel_code, r.pixel_category);
  return {};
}

}  // namespace create

// Advertiser access fits build, which reads the advertiser id from the session.
QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a pixel (POST /pixel/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::pixel::Create, create::human, create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
