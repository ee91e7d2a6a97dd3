/*
 * Fetches the retargeting event names for one app from /app/optimization_event/retargeting/,
 * requiring advertiser_id and app_id, and picks between the two name lists in the reply.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

// Returns a reference into this object: external_actions whenever optimization_events is empty.
const std::vector<std::string>& RetargetingEventResponse::Items() const {
  return optimization_events.empty() ? external_actions : optimization_events;
}

Result<core::Answer<RetargetingEventResponse>> GetRetargetingEvent(const core::Client& c,
                                                                   const RetargetingEventRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AppID.empty()) return fail("app_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("app_id", req.AppID);
  return core::decodeAnswer<RetargetingEventResponse>(c.Get("/app/optimization_event/retargeting/", q.query()));
}

}  // namespace qz::api::app
