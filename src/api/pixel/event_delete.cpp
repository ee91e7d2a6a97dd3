/*
 * Validates an EventDeleteRequest, checking advertiser_id before event_id. It then posts its JSON
 * form to /pixel/event/delete/ and decodes the field-less answer with DataPolicy::ObjectOrNull.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Status EventDeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (event_id.empty()) return fail("event_id is required");
  return {};
}

Result<core::Answer<EventDeleteResponse>> DeleteEvent(const core::Client& c, const EventDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<EventDeleteResponse>(c.Post("/pixel/event/delete/", json::tryMarshal(req)),
                                                 core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::pixel
