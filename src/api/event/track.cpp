/*
 * Checks an event body against trackCheck, then posts the same text to /event/track/, accepting
 * object or null data.
 */
#include "api/event/event.hpp"

namespace qz::api::event {

Status ValidateTrackBody(std::string_view body) { return body::check(body, trackCheck); }

Result<core::Answer<TrackSummary>> Track(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateTrackBody(body));
  return core::decodeAnswer<TrackSummary>(c.Post("/event/track/", body), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::event
