/*
 * Implements the app info command: call sends the session's advertiser ID and the --app-id value
 * to api::app::GetInfo, and human prints the returned app as one summary line followed by up to
 * three indented detail lines. printAppLine is shared with the list command, so both print an app
 * in the same column layout.
 */
#include "api/app/app.hpp"
#include "cli/runtime.hpp"
#include "cmd/app/app.hpp"
#include "cmd/app/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::app {

// The platform is left-justified in eight columns, so IOS prints as IOS followed by five spaces.
// An empty skan_allowed prints as a dash.
void printAppLine(const api::app::App& a) {
  gofmt::outf("%s  %-8s  %s  skan=%s  adv_dedicated=%v  %s\n", a.app_id, a.platform, a.app_name,
              a.skan_allowed.empty() ? std::string_view("-") : std::string_view(a.skan_allowed),
              a.advanced_dedicated_campaign_allowed, a.package_name);
}

namespace info {

constexpr const cli::Flag* kFlags[] = {&kAppID};

constexpr std::string_view kLong = R"(Get the details of one registered App.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --app-id          The app to read (find app IDs with 'qzcli app list')

Example:
  qzcli app info --app-id=7000000000000000001 --human)";

Result<core::Answer<api::app::GetInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::app::GetInfo(s.client, {s.settings.AdvertiserID, ctx.str(kAppID)});
}

Status human(const api::app::GetInfoResponse& resp) {
  const auto& a = resp.app;
  printAppLine(a);
  if (!a.download_url.empty()) gofmt::outf("  download_url: %s\n", a.download_url);
  // partner and tracking_url are tested before they are dereferenced. Each detail line is skipped
  // when its text is empty.
  if (a.partner && !a.partner->partner_name.empty())
    gofmt::outf("  partner: %s (id=%s)\n", a.partner->partner_name, a.partner->partner_id);
  if (a.tracking_url && !a.tracking_url->click_url.empty())
    gofmt::outf("  tracking.click_url: %s\n", a.tracking_url->click_url);
  return {};
}

}  // namespace info

QZ_COMMAND(infoCmd, {
    .use = "info",
    .short_help = "Get info of an App (GET /app/info/)",
    .long_help = info::kLong,
    .flags = info::kFlags,
    .run = cli::Answered<info::call, info::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::app
