/*
 * Creates a Flarix ad from a caller-supplied JSON body. The body is checked for the fields in
 * flarixAdCreateRequiredFields, then posted unchanged and decoded as a FlarixAdCreateSummary.
 */
#include "api/business/messaging.hpp"

#include "core/body.hpp"

namespace qz::api::business {

Status ValidateFlarixAdCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, flarixAdCreateRequiredFields);
}

Result<core::Answer<FlarixAdCreateSummary>> CreateFlarixAd(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateFlarixAdCreateBody(body));
  return core::decodeAnswer<FlarixAdCreateSummary>(c.Post("/business/flarix_ad/create/", body));
}

}  // namespace qz::api::business
