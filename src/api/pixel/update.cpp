/*
 * Checks the raw body against updateCheck, then posts it unchanged to /pixel/update/ and decodes
 * an UpdateResponse.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Status ValidateUpdateBody(std::string_view body) { return body::check(body, updateCheck); }

Result<core::Answer<UpdateResponse>> Update(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateUpdateBody(body));
  return core::decodeAnswer<UpdateResponse>(c.Post("/pixel/update/", body), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::pixel
