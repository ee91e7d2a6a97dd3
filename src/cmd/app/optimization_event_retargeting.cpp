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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  QZ_TRY_ASSIGN(auto answer, api::app::GetRetargetingEvent(s.client, {s.settings.AdvertiserID, ctx.str(kAppID)}));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  const auto& items = answer.response.Items();
  return output::PrintList(items, output::kNoHint, output::CountFooter{}, [](const auto& name) { io::outln(name); });
}

}  // namespace optimization_event_retargeting

QZ_COMMAND(optimizationEventRetargetingCmd, {
    .use = "retargeting",
    .short_help = "Get App retargeting events (GET /app/optimization_event/retargeting/)",
    .long_help = optimization_event_retargeting::kLong,
    .flags = optimization_event_retargeting::kFlags,
    .run = optimization_event_retargeting::run,
});

}  // namespace qz::cmd::app
