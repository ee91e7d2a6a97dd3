/*
 * Lists the retargeting event names of an app. call sends the advertiser ID and --app-id to
 * GetRetargetingEvent. human prints each returned name on its own line, and PrintList adds a count
 * footer. The only command-specific flag is the app ID.
 */
#include "api/app/app.hpp"
#include "cli/runtime.hpp"
#include "cmd/app/flags.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::app {

namespace optimization_event_retargeting {

constexpr const cli::Flag* kFlags[] = {&kAppID};

constexpr std::string_view kLong = R"(List the retargeting event names of an App, for audience rules.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --app-id          The app (from 'qzcli app list')

The answer may list the events under external_actions instead of optimization_events (the
older form); both are accepted.

Example:
  qzcli app optimization-event retargeting --app-id=7000000000000000001 --human)";

Result<core::Answer<api::app::RetargetingEventResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::app::GetRetargetingEvent(s.client, {s.settings.AdvertiserID, ctx.str(kAppID)});
}

Status human(const api::app::RetargetingEventResponse& resp) {
  const auto& items = resp.Items();
  // Each item is printed whole with io::outln, so the items are used as plain names with no
  // further fields. The event list is read only through Items().
  return output::PrintList(items, output::kNoHint, output::CountFooter{}, [](const auto& name) { io::outln(name); });
}

}  // namespace optimization_event_retargeting

QZ_COMMAND(optimizationEventRetargetingCmd, {
    .use = "retargeting",
    .short_help = "Get App retargeting events (GET /app/optimization_event/retargeting/)",
    .long_help = optimization_event_retargeting::kLong,
    .flags = optimization_event_retargeting::kFlags,
    .run = cli::Answered<optimization_event_retargeting::call, optimization_event_retargeting::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::app
