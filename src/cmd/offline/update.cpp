/*
 * Implements 'offline update'. build combines the resolved advertiser, --event-set-id, --name and
 * --auto-tracking into an api::offline::UpdateRequest. cli::Requested sends it through
 * api::offline::Update unless --dry-run is given, and human prints the set as the response reports
 * it.
 */
#include "api/offline/offline.hpp"
#include "cli/runtime.hpp"
#include "cmd/offline/flags.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::offline {

namespace update {

constexpr cli::Flag kName{.name = "name", .usage = "New name (max 40 chars, unique under the advertiser)"};
constexpr const cli::Flag* kFlags[] = {&kEventSetID, &kName, &kAutoTracking, &kSetDryRun};

constexpr std::string_view kLong = R"(Update an Offline Event set: its name and its auto-tracking setting.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --event-set-id    The set to update (find set IDs with 'qzcli offline get')

Optional:
  --name            New name: at most 40 characters, unique under the advertiser
  --auto-tracking   The flag alone sends true; --auto-tracking=false sends false; left out,
                    the setting is not sent. At most 10 auto-tracking sets per advertiser.
  --dry-run         Print the request body and exit

Example:
  qzcli offline update --event-set-id=7000000000000000001 --name="Store purchases 2" --auto-tracking=false)";

constexpr cli::DryRunForm kDry{.flag = kSetDryRun};

api::offline::UpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // givenBool keeps the three auto-tracking cases apart, as the help describes: --auto-tracking
  // sends true, --auto-tracking=false sends false, and leaving it out sends nothing.
  return {s.settings.AdvertiserID, ctx.str(kEventSetID), ctx.str(kName), cli::givenBool(ctx, kAutoTracking)};
}

Status human(const api::offline::UpdateRequest&, const api::offline::UpdateResponse& r) {
  io::errln("event set updated");
  // Prints the response's name and update time, so the line shows the values the platform holds
  // after the update rather than the ones requested.
  gofmt::outf("%s  %s  auto_tracking=%s  updated=%s\n", r.event_set_id, r.name,
              api::offline::autoTrackingText(r.auto_tracking), r.update_time);
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update an Offline Event set (POST /offline/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::offline::Update, update::human, update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::offline
