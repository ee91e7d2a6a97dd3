/*
 * Checks an offline track body for trackRequiredFields, then posts it as given to /offline/track/
 * with DataPolicy::Never, so only the call's success matters.
 */
#include "api/offline/offline.hpp"
#include "core/body.hpp"

namespace qz::api::offline {

Status ValidateTrackBody(std::string_view body) { return body::validateBodyHasFields(body, trackRequiredFields); }

Result<core::Answer<TrackSummary>> Track(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateTrackBody(body));
  return core::decodeAnswer<TrackSummary>(c.Post("/offline/track/", body), core::DataPolicy::Never);
}

}  // namespace qz::api::offline
