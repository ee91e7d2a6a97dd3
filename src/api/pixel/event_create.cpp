/*
 * Checks a raw body against eventCreateCheck, posts the same string to /pixel/event/create/ and
 * decodes the empty answer with DataPolicy::ObjectOrNull.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Status ValidateEventCreateBody(std::string_view body) { return body::check(body, eventCreateCheck); }

Result<core::Answer<EventCreateResponse>> CreateEvent(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateEventCreateBody(body));
  return core::decodeAnswer<EventCreateResponse>(c.Post("/pixel/event/create/", body),
                                                 core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::pixel
