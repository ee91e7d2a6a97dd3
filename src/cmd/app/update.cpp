/*
 * Updates a registered app. build turns the flags into an UpdateAppRequest, cli::Requested sends
 * it through api::app::UpdateApp, and human reports success. The platform answers with an empty
 * data object, so human prints the app ID from the request it sent rather than anything from the
 * response. kDry ties --dry-run to the plain dry-run style.
 */
#include "api/app/app.hpp"
#include "cli/runtime.hpp"
#include "cmd/app/app.hpp"
#include "cmd/app/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::app {

namespace update {

constexpr cli::Flag kDownloadURL{.name = "download-url", .usage = "New download URL (needs --platform)"};
constexpr cli::Flag kPlatform{.name = "platform", .usage = "ANDROID or IOS"};
constexpr cli::Flag kEnableRetargeting{.name = "enable-retargeting", .usage = "RETARGETING or NON_RETARGETING"};
constexpr const cli::Flag* kFlags[] = {&kAppID,           &kDownloadURL,           &kPlatform,
                                       &kPartner,         &kTrackingClickURL,      &kTrackingImpressionURL,
                                       &kEnableRetargeting, &kDryRun};

constexpr std::string_view kLong = R"(Update a registered mobile App.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --app-id          The app to update (from 'qzcli app list')

Optional (only the flags given are sent):
  --download-url              New download URL; the platform then also requires --platform
  --platform                  ANDROID or IOS
  --partner                   Tracking partner
  --tracking-click-url        Click tracking URL
  --tracking-impression-url   Impression tracking URL
  --enable-retargeting        RETARGETING or NON_RETARGETING; takes effect through the
                              platform's Events Manager
  --dry-run                   Print the request body and exit

The platform answers with an empty data object: verify the change with
'qzcli app info --app-id=<id>'.

Example:
  qzcli app update --app-id=7000000000000000001 --partner=Adjust \
    --tracking-click-url='https://app.adjust.com/abc123')";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// Every field is set from its flag without checks. The help text's rule that --download-url needs
// --platform is not enforced here. Leaving out flags that were not given is not done in this
// function either. trackingInput merges the click and impression URLs into the single tracking_url
// field.
api::app::UpdateAppRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .app_id = ctx.str(kAppID),
      .download_url = ctx.str(kDownloadURL),
      .platform = ctx.str(kPlatform),
      .partner = ctx.str(kPartner),
      .tracking_url = trackingInput(ctx.str(kTrackingClickURL), ctx.str(kTrackingImpressionURL)),
      .enable_retargeting = ctx.str(kEnableRetargeting),
  };
}

// The response parameter is unnamed because it is never read. The confirmation goes to stderr
// through errf.
Status human(const api::app::UpdateAppRequest& req, const api::app::UpdateAppResponse&) {
  gofmt::errf("app %s updated\n", req.app_id);
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update a mobile App (POST /app/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::app::UpdateApp, update::human, update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::app
