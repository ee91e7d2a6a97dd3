/*
 * Defines `playable save`, which names an uploaded playable creative. build turns the two required
 * flags and the session's advertiser ID into a SaveRequest. cli::Requested sends that request
 * through api::playable::Save and passes the answer to human. With --dry-run, the request is
 * printed in its marshalled form instead of being sent.
 */
#include "api/playable/playable.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::playable {

namespace save {

constexpr cli::Flag kPlayableID{.name = "playable-id", .usage = "Playable creative ID (required)", .required = true};
constexpr cli::Flag kPlayableName{.name = "playable-name", .usage = "Playable creative name (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kPlayableID, &kPlayableName, &kDryRun};

constexpr std::string_view kLong = R"(Save (name) an uploaded playable creative. Only saved creatives can be deleted
or used in real ads. The playable_id comes from 'qzcli playable upload'.

Example:
  qzcli playable save --playable-id=<PLAYABLE_ID> --playable-name="Puzzle demo")";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Marshalled};

// The advertiser comes from the session settings, not from a flag of this command. Both flag
// values read here belong to flags marked required.
api::playable::SaveRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID,
          .playable_id = ctx.str(kPlayableID),
          .playable_name = ctx.str(kPlayableName)};
}

// Prints one line of ID, name, status and orientation, and adds a url line only when the answer
// carries a non-empty playable_url. The request argument is unused.
Status human(const api::playable::SaveRequest&, const api::playable::SaveResponse& r) {
  gofmt::outf("%s  %s  status=%s  orientation=%s\n", r.playable_id, r.playable_name, r.status,
              r.playable_orientation);
  if (!r.playable_url.empty()) gofmt::outf("  url=%s\n", r.playable_url);
  return {};
}

}  // namespace save

QZ_COMMAND(saveCmd, {
    .use = "save",
    .short_help = "Save (name) an uploaded playable creative (POST /playable/save/)",
    .long_help = save::kLong,
    .flags = save::kFlags,
    .run = cli::Requested<save::build, api::playable::Save, save::human, save::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::playable
