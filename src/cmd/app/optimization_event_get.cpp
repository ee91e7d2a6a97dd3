/*
 * Asks the platform which optimization events an ad group of an app can use. call copies every
 * flag into an OptimizationEventRequest and sends it with GetOptimizationEvent. human prints one
 * line per event from resp.Items() and an indented line for each of that event's deep events. Only
 * --app-id, --optimization-goal and --objective are marked required. The conditional requirements
 * described in kLong are not checked here, so each optional flag is copied as given.
 */
#include "api/app/app.hpp"
#include "cli/runtime.hpp"
#include "cmd/app/flags.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::app {

namespace optimization_event_get {

using cli::FlagKind;

constexpr cli::Flag kPlacementType{.name = "placement-type", .usage = "PLACEMENT_TYPE_AUTOMATIC or PLACEMENT_TYPE_NORMAL"};
constexpr cli::Flag kPlacement{.name = "placement", .kind = FlagKind::StringSlice, .usage = "PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE"};
constexpr cli::Flag kOptimizationGoal{.name = "optimization-goal", .usage = "Optimization goal (e.g. INSTALL, IN_APP_EVENT, VALUE)", .required = true};
constexpr cli::Flag kObjective{.name = "objective", .usage = "Objective (e.g. APP_PROMOTION)", .required = true};
constexpr cli::Flag kAppPromotionType{.name = "app-promotion-type", .usage = "APP_INSTALL or APP_RETARGETING"};
// Its default is true, yet the request reads it through givenBool. This matches the usage text,
// which says it is sent only when given.
constexpr cli::Flag kAvailableOnly{.name = "available-only", .kind = FlagKind::Bool, .usage = "Only events available for optimization (sent only when given)", .def = "true"};
constexpr cli::Flag kIsSkan{.name = "is-skan", .kind = FlagKind::Bool, .usage = "SKAN (iOS 14) campaign (sent only when given)"};
constexpr const cli::Flag* kFlags[] = {&kAppID,    &kPlacementType,    &kPlacement,     &kOptimizationGoal,
                                       &kObjective, &kAppPromotionType, &kAvailableOnly, &kIsSkan};

constexpr std::string_view kLong = R"(Discover the optimization_event values an ad group of this App can use.

Required:
  --advertiser-id       Global flag (also resolves from env/config)
  --app-id              The app (from 'qzcli app list')
  --optimization-goal   e.g. INSTALL, IN_APP_EVENT, VALUE
  --objective           e.g. APP_PROMOTION

Optional:
  --placement-type       PLACEMENT_TYPE_AUTOMATIC or PLACEMENT_TYPE_NORMAL (NORMAL when none
                         is given)
  --placement            PLACEMENT_QUAZEL, PLACEMENT_WENDRA, PLACEMENT_GLOBAL_APP_BUNDLE;
                         required when the type is PLACEMENT_TYPE_NORMAL
  --app-promotion-type   APP_INSTALL or APP_RETARGETING; required when the objective is
                         APP_PROMOTION
  --available-only       Only available events (the platform assumes true when not sent)
  --is-skan              SKAN (iOS 14) campaign

The answer may list the events under external_actions instead of optimization_events (the
older form); both are accepted.

Example:
  qzcli app optimization-event get --app-id=7000000000000000001 --objective=APP_PROMOTION \
    --optimization-goal=IN_APP_EVENT --app-promotion-type=APP_INSTALL \
    --placement-type=PLACEMENT_TYPE_NORMAL --placement=PLACEMENT_QUAZEL --human)";

Result<core::Answer<api::app::OptimizationEventResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Designated initializers map each request field by name to one flag. Placement takes a list
  // because --placement is a StringSlice.
  const api::app::OptimizationEventRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AppID = ctx.str(kAppID),
      .PlacementType = ctx.str(kPlacementType),
      .Placement = ctx.list(kPlacement),
      .OptimizationGoal = ctx.str(kOptimizationGoal),
      .Objective = ctx.str(kObjective),
      .AppPromotionType = ctx.str(kAppPromotionType),
      .AvailableOnly = cli::givenBool(ctx, kAvailableOnly),
      .IsSkan = cli::givenBool(ctx, kIsSkan),
  };
  return api::app::GetOptimizationEvent(s.client, req);
}

Status human(const api::app::OptimizationEventResponse& resp) {
  // Per kLong, the answer may hold its events under either external_actions or
  // optimization_events. human reads them only through Items().
  const auto& items = resp.Items();
  return output::PrintList(items, output::kNoHint, output::CountFooter{}, [](const auto& e) {
    // Conversions and the unlock threshold are printed with no decimals, so 37.0 and 50.0 appear
    // as conv=37/50.
    gofmt::outf("%s  status=%s  conv=%.0f/%.0f  beta=%v\n", e.EventName(), e.availability_status, e.conversions,
                e.unlock_threshold, e.is_beta);
    // Deep events are printed indented beneath their parent event, after its summary line.
    for (const auto& d : e.DeepEvents()) gofmt::outf("  deep: %s  status=%s\n", d.EventName(), d.availability_status);
  });
}

}  // namespace optimization_event_get

QZ_COMMAND(optimizationEventGetCmd, {
    .use = "get",
    .short_help = "Get App conversion events (GET /app/optimization_event/)",
    .long_help = optimization_event_get::kLong,
    .flags = optimization_event_get::kFlags,
    .run = cli::Answered<optimization_event_get::call, optimization_event_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::app
