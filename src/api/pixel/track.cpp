/*
 * Checks the raw body against trackCheck, then posts it unchanged to /pixel/track/ and decodes a
 * TrackResponse.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Status ValidateTrackBody(std::string_view body) { return body::check(body, trackCheck); }

Result<core::Answer<TrackResponse>> Track(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateTrackBody(body));
  return core::decodeAnswer<TrackResponse>(c.Post("/pixel/track/", body), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::pixel
