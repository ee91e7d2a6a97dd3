/*
 * Checks that a raw batch body names quazel_app_id and batch, then posts it unchanged to
 * /app/batch/ and decodes a BatchSummary.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

Status ValidateBatchBody(std::string_view body) { return body::validateBodyHasFields(body, batchRequiredFields); }

Result<core::Answer<BatchSummary>> Batch(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateBatchBody(body));
  return core::decodeAnswer<BatchSummary>(c.Post("/app/batch/", body));
}

}  // namespace qz::api::app
