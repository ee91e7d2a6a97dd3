/*
 * Looks up which optimization events an Instant Page supports for a given objective and goal
 * (`pixel instant-page-event`). call builds the request from the session's advertiser and three
 * flags, and asks api::pixel::GetInstantPageEvent. human walks the nested answer from business
 * type to objective to goal, printing one line per goal.
 */
#include "api/pixel/pixel.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::pixel {

namespace instant_page_event {

constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Campaign objective, e.g. CONVERSIONS / APP_PROMOTION", .required = true};
constexpr cli::Flag kOptimizationGoal{.name = "optimization-goal", .usage = "Optimization goal, e.g. CONVERT", .required = true};
// Read through givenBool, so an omitted flag stays distinct from an explicit false.
constexpr cli::Flag kIsRetargeting{.name = "is-retargeting", .kind = cli::FlagKind::Bool, .usage = "Whether the query is for a retargeting flow (sent only when given)"};
constexpr const cli::Flag* kFlags[] = {&kObjectiveType, &kOptimizationGoal, &kIsRetargeting};

constexpr std::string_view kLong = R"(List the optimization events supported for an Instant Page, given a campaign objective
and optimization goal (GET /pixel/instant_page/event/).

Use it to find the acceptable optimization_event values when creating an ad group that
promotes an Instant Page. BUTTON is currently the only event.

Required:
  --advertiser-id       Advertiser ID (global flag, also resolves from env/config)
  --objective-type      Campaign objective, e.g. CONVERSIONS or APP_PROMOTION
  --optimization-goal   Optimization goal, e.g. CONVERT

Optional:
  --is-retargeting      Whether the query is for a retargeting flow; sent only when given

Example:
  qzcli pixel instant-page-event --objective-type=CONVERSIONS --optimization-goal=CONVERT)";

// IsRetargeting holds givenBool's optional result: empty unless --is-retargeting was given,
// otherwise true or false, so the help's "sent only when given" can hold.
Result<core::Answer<api::pixel::InstantPageEventResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::pixel::InstantPageEventRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                                .ObjectiveType = ctx.str(kObjectiveType),
                                                .OptimizationGoal = ctx.str(kOptimizationGoal),
                                                .IsRetargeting = cli::givenBool(ctx, kIsRetargeting)};
  return api::pixel::GetInstantPageEvent(s.client, req);
}

// An empty list prints a notice and still returns success.
Status human(const api::pixel::InstantPageEventResponse& r) {
  if (r.list.empty()) {
    io::errln("no instant page events for this objective/goal");
    return {};
  }
  for (const auto& item : r.list) {
    // An item without instant_page_events prints only its business type and goes on to the next
    // item.
    if (!item.instant_page_events) {
      gofmt::outf("%s\n", item.business_type);
      continue;
    }
    // Two nested loops write one line for each optimization goal of each objective type, e.g.
    // "<type>  CONVERSIONS/CONVERT -> <events>", with the goal's events written through %v.
    for (const auto& objective : item.instant_page_events->objective_types)
      for (const auto& goal : objective.optimization_goals)
        gofmt::outf("%s  %s/%s -> %v\n", item.business_type, objective.objective_type, goal.optimization_goal,
                    goal.optimization_events);
  }
  return {};
}

}  // namespace instant_page_event

QZ_COMMAND(instantPageEventCmd, {
    .use = "instant-page-event",
    .short_help = "List supported Instant Page events for an objective+goal (GET /pixel/instant_page/event/)",
    .long_help = instant_page_event::kLong,
    .flags = instant_page_event::kFlags,
    .run = cli::Answered<instant_page_event::call, instant_page_event::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
