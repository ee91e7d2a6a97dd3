/*
 * Builds the query of GET /pixel/instant_page/event/ from an advertiser, an objective type and an
 * optimization goal. It decodes the nested list of business types, objective types, goals and
 * events.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Result<core::Query> BuildInstantPageEventQuery(const InstantPageEventRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.ObjectiveType.empty()) return fail("objective_type is required");
  if (req.OptimizationGoal.empty()) return fail("optimization_goal is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("objective_type", req.ObjectiveType)
      .set("optimization_goal", req.OptimizationGoal);
  // The flag is added only when set. is_retargeting=false is sent explicitly, while an unset value
  // leaves the key out.
  if (req.IsRetargeting) q.boolean("is_retargeting", *req.IsRetargeting);
  return q.take();
}

Result<core::Answer<InstantPageEventResponse>> GetInstantPageEvent(const core::Client& c,
                                                                   const InstantPageEventRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInstantPageEventQuery(req));
  return core::decodeAnswer<InstantPageEventResponse>(c.Get("/pixel/instant_page/event/", query));
}

}  // namespace qz::api::pixel
