/*
 * Validates an EventUpdateRequest and posts its JSON form to /pixel/event/update/. The empty
 * answer is decoded with DataPolicy::ObjectOrNull.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Status EventUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (event_id.empty()) return fail("event_id is required");
  // The currency fields are never checked here.
  if (event_name.empty()) return fail("event_name is required");
  return {};
}

Result<core::Answer<EventUpdateResponse>> UpdateEvent(const core::Client& c, const EventUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<EventUpdateResponse>(c.Post("/pixel/event/update/", json::tryMarshal(req)),
                                                 core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::pixel
