/*
 * Checks a raw batch body against batchCheck, then posts the same string to /pixel/batch/.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Status ValidateBatchBody(std::string_view body) { return body::check(body, batchCheck); }

Result<core::Answer<BatchResponse>> Batch(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateBatchBody(body));
  return core::decodeAnswer<BatchResponse>(c.Post("/pixel/batch/", body));
}

}  // namespace qz::api::pixel
