/*
 * Checks that a raw event body names quazel_app_id and context, then posts it unchanged to
 * /app/track/ and decodes it with the ObjectOrNull data policy.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

Status ValidateTrackBody(std::string_view body) { return body::validateBodyHasFields(body, trackRequiredFields); }

Result<core::Answer<TrackSummary>> Track(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateTrackBody(body));
  return core::decodeAnswer<TrackSummary>(c.Post("/app/track/", body), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::app
