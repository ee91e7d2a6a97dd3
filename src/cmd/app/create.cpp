/*
 * Defines `app create`, which registers a mobile App under the session's advertiser. `build` turns
 * the flags and the session into a CreateAppRequest. cli::Requested runs `build`, then either acts
 * on kDry for `--dry-run` or calls CreateApp and passes both the request and the response to
 * `human`. The tracking URL is included only when one of its two flags is set.
 */
#include "api/app/app.hpp"
#include "cli/runtime.hpp"
#include "cmd/app/app.hpp"
#include "cmd/app/flags.hpp"
#include "core/io.hpp"

namespace qz::cmd::app {

namespace create {

// Required; the only app-specific input the request cannot do without.
constexpr cli::Flag kDownloadURL{.name = "download-url", .usage = "App store / package download URL", .required = true};
constexpr const cli::Flag* kFlags[] = {&kDownloadURL, &kPartner, &kTrackingClickURL, &kTrackingImpressionURL,
                                       &kDryRun};

constexpr std::string_view kLong = R"(Register a mobile App under the advertiser.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --download-url    The app's store or package download URL

Optional:
  --partner                   Tracking partner: AdBrix, Adjust, AppLink, AppsFlyer, DoubleClick,
                              FlashTalking, Kochava, Other, ServingsSys, Singular, Tenjin, TlnkIo
  --tracking-click-url        Click tracking URL
  --tracking-impression-url   Impression tracking URL
  --dry-run                   Print the request body and exit

Note: the platform requires tracking_url.click_url when the partner is Adjust or when SAN is
not enabled; it checks this itself.

Example:
  qzcli app create --download-url=https://play.google.com/store/apps/details?id=com.example.app \
    --partner=AppsFlyer --tracking-click-url='https://app.appsflyer.com/com.example.app?pid=quazel_int')";

// Dry-run uses the app-local kDryRun flag from flags.hpp rather than cli::kDryRun, in the Plain
// style.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

api::app::CreateAppRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // advertiser_id comes from the session settings, which is why the registration asks for
  // Access::Advertiser.
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .download_url = ctx.str(kDownloadURL),
      .partner = ctx.str(kPartner),
      .tracking_url = trackingInput(ctx.str(kTrackingClickURL), ctx.str(kTrackingImpressionURL)),
  };
}

// The request parameter is unused here. The confirmation goes to stderr and only app_id goes to
// stdout, so stdout holds just the new id.
Status human(const api::app::CreateAppRequest&, const api::app::CreateAppResponse& resp) {
  io::errln("app created");
  io::outln(resp.app_id);
  return {};
}

}  // namespace create

// Requested takes build, the API call, the printer and the dry-run form as template arguments.
QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a mobile App (POST /app/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::app::CreateApp, create::human, create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::app
