/*
 * Checks that a Smart Creative create body names every required field, then posts that body
 * unchanged to /ad/aco/create/ and decodes an ACOSummary.
 */
#include "api/ad/ad.hpp"
#include "core/body.hpp"

namespace qz::api::ad {

Status ValidateACOCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, acoCreateRequiredFields);
}

Result<core::Answer<ACOSummary>> CreateACO(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateACOCreateBody(body));
  return core::decodeAnswer<ACOSummary>(c.Post("/ad/aco/create/", body));
}

}  // namespace qz::api::ad
