/*
 * Defines `identity create`. build copies the resolved advertiser id and the two flags into a
 * CreateRequest. cli::Requested is given build, api::identity::Create, human and kDry together as
 * one run pipeline. human receives both the request it sent and the answer, so it can echo the
 * display name, which it does not read from the answer.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::identity {

namespace create {

constexpr cli::Flag kDisplayName{.name = "display-name", .usage = "REQUIRED. Display name (max 100 chars)",
                                 .required = true};
// Optional. Whatever ctx.str returns for it is copied into image_uri as is, with no local check of
// the value or the 1:1 ratio.
constexpr cli::Flag kImageURI{.name = "image-uri", .usage = "Avatar image_id from /file/image/ad/upload/ (optional)"};
constexpr const cli::Flag* kFlags[] = {&kDisplayName, &kImageURI, &kDryRun};

constexpr std::string_view kLong = R"(Create a CUSTOMIZED_USER identity: run Flarix Ads under a made-up display name
and avatar instead of binding to a real Quazel account.

There is no update endpoint: to "edit" an identity, delete it ('qzcli identity delete')
and create a new one.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --display-name    Display name, up to 100 characters
Optional:
  --image-uri       Avatar: the image_id returned by /file/image/ad/upload/, ratio 1:1
                    (without it Quazel uses a default avatar)
  --dry-run         Print the body and exit

Examples:
  qzcli identity create --display-name="My Brand"
  qzcli identity create --display-name="My Brand" --image-uri=ad-site-i18n-sg/abc --dry-run)";

// Dry-run form for this command, tied to the group's shared --dry-run flag and using the Plain
// style.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

api::identity::CreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .display_name = ctx.str(kDisplayName),
      .image_uri = ctx.str(kImageURI),
  };
}

// The new id is written with errf and the summary row with outf, so the confirmation and the row
// go through separate writers. The row prints the display name quoted with %q, taken from the
// request.
Status human(const api::identity::CreateRequest& req, const api::identity::CreateResponse& resp) {
  gofmt::errf("identity created: %s\n", resp.identity_id);
  gofmt::outf("%s  CUSTOMIZED_USER  display=%q\n", resp.identity_id, req.display_name);
  return {};
}

}  // namespace create

QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a CUSTOMIZED_USER identity (POST /identity/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::identity::Create, create::human, create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::identity
