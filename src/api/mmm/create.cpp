/*
 * Checks a marketing-mix create body for createRequiredTopLevel and posts it unchanged to
 * /mmm/api/create/, decoding the new request id.
 */
#include "api/mmm/mmm.hpp"
#include "core/body.hpp"

namespace qz::api::mmm {

Status ValidateCreateBody(std::string_view body) { return body::validateBodyHasFields(body, createRequiredTopLevel); }

Result<core::Answer<CreateSummary>> CreateMMMRequest(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateCreateBody(body));
  return core::decodeAnswer<CreateSummary>(c.Post("/mmm/api/create/", body));
}

}  // namespace qz::api::mmm
