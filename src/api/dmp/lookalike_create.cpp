/*
 * Checks that a lookalike create body has its required top-level keys, then posts the body as
 * given and reads the new audience id.
 */
#include "api/dmp/dmp.hpp"
#include "core/body.hpp"

namespace qz::api::dmp {

Status ValidateLookalikeCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, lookalikeCreateRequiredFields);
}

Result<core::Answer<LookalikeCreateSummary>> CreateLookalike(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateLookalikeCreateBody(body));
  return core::decodeAnswer<LookalikeCreateSummary>(c.Post("/dmp/custom_audience/lookalike/create/", body));
}

}  // namespace qz::api::dmp
