/*
 * Builds the optimization event query from four required keys plus optional placement,
 * promotion-type and boolean keys, fetches /app/optimization_event/, and defines the accessors
 * that prefer the optimization_* members over the external_* ones.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

const std::string& OptimizationEvent::EventName() const {
  // Example: optimization_event empty and external_action "A" returns "A"; when both are empty,
  // the empty external_action is returned.
  return optimization_event.empty() ? external_action : optimization_event;
}

const std::vector<OptimizationEvent>& OptimizationEvent::DeepEvents() const {
  return deep_optimization_events.empty() ? deep_external_actions : deep_optimization_events;
}

const std::vector<OptimizationEvent>& OptimizationEventResponse::Items() const {
  return optimization_events.empty() ? external_actions : optimization_events;
}

// The four checks run in this order, so a request that lacks both AppID and Objective reports only
// app_id.
Result<core::Query> BuildOptimizationEventQuery(const OptimizationEventRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AppID.empty()) return fail("app_id is required");
  if (req.OptimizationGoal.empty()) return fail("optimization_goal is required");
  if (req.Objective.empty()) return fail("objective is required");
  core::QueryBuilder q;
  // The required keys go in through set; PlacementType and AppPromotionType go through text and
  // Placement through list, and none of these three is checked.
  q.set("advertiser_id", req.AdvertiserID)
      .set("app_id", req.AppID)
      .set("optimization_goal", req.OptimizationGoal)
      .set("objective", req.Objective)
      .text("placement_type", req.PlacementType)
      .list("placement", req.Placement)
      .text("app_promotion_type", req.AppPromotionType);
  // Each flag is added only when it holds a value, so an explicit false is sent as false and an
  // unset flag adds no key.
  if (req.AvailableOnly) q.boolean("available_only", *req.AvailableOnly);
  if (req.IsSkan) q.boolean("is_skan", *req.IsSkan);
  return q.take();
}

Result<core::Answer<OptimizationEventResponse>> GetOptimizationEvent(const core::Client& c,
                                                                     const OptimizationEventRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildOptimizationEventQuery(req));
  return core::decodeAnswer<OptimizationEventResponse>(c.Get("/app/optimization_event/", query));
}

}  // namespace qz::api::app
