/*
 * Checks an offline batch body for batchRequiredFields, then posts it as given to /offline/batch/,
 * with DataPolicy::Never so the answer's data is not decoded.
 */
#include "api/offline/offline.hpp"
#include "core/body.hpp"

namespace qz::api::offline {

Status ValidateBatchBody(std::string_view body) { return body::validateBodyHasFields(body, batchRequiredFields); }

Result<core::Answer<BatchSummary>> Batch(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateBatchBody(body));
  return core::decodeAnswer<BatchSummary>(c.Post("/offline/batch/", body), core::DataPolicy::Never);
}

}  // namespace qz::api::offline
