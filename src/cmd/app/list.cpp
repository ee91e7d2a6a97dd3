/*
 * Lists the apps registered under the advertiser. call forwards the session's advertiser ID and
 * any --app-platform-ids values to api::app::List. human prints each returned app through
 * printAppLine, one per line, and PrintList adds a count footer. The filter flag is a StringSlice,
 * so several package names or bundle IDs can be given comma-separated.
 */
#include "api/app/app.hpp"
#include "cli/runtime.hpp"
#include "cmd/app/app.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::app {

namespace list {

constexpr cli::Flag kAppPlatformIDs{.name = "app-platform-ids", .kind = cli::FlagKind::StringSlice, .usage = "Filter by app platform IDs (package names / bundle IDs)"};
constexpr const cli::Flag* kFlags[] = {&kAppPlatformIDs};

constexpr std::string_view kLong = R"(List the apps registered under the advertiser: the way to find the app IDs that
app-promotion campaigns need.

Fields that matter there:
  app_id                                Pass to --app-id of 'qzcli auvana campaign create'
  skan_allowed                          ALLOWED or NOT_ALLOWED; ALLOWED is required for an
                                        IOS14_CAMPAIGN
  advanced_dedicated_campaign_allowed   Needed for disable_skan_campaign
  platform                              ANDROID, IOS or PC

Required:
  --advertiser-id   Global flag (also resolves from env/config)

Optional:
  --app-platform-ids   Filter by app platform IDs (comma-separated)

Examples:
  qzcli app list
  qzcli app list --human
  qzcli app list --app-platform-ids=com.example.app,com.example.other)";

Result<core::Answer<api::app::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // ctx.list is used rather than ctx.str because the filter is a slice. The values are passed on
  // without any checking here.
  return api::app::List(s.client, {s.settings.AdvertiserID, ctx.list(kAppPlatformIDs)});
}

Status human(const api::app::ListResponse& resp) {
  // The lambda takes auto, so it fits whatever element type resp.apps holds, as long as
  // printAppLine accepts it.
  return output::PrintList(resp.apps, output::kNoHint, output::CountFooter{},
                           [](const auto& a) { printAppLine(a); });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List apps registered under the advertiser (GET /app/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::app
