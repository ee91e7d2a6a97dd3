/*
 * Checks that a session update body has every key in ordalaSessionUpdateRequiredFields, then posts
 * the unchanged text and decodes the empty answer with DataPolicy::ObjectOrNull.
 */
#include "api/campaign/ordala.hpp"
#include "core/body.hpp"

namespace qz::api::campaign {

Status ValidateOrdalaSessionUpdateBody(std::string_view body) {
  // Requires session_id on top of the four keys a create body needs.
  return body::validateBodyHasFields(body, ordalaSessionUpdateRequiredFields);
}

Result<core::Answer<OrdalaSessionUpdateSummary>> OrdalaSessionUpdate(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateOrdalaSessionUpdateBody(body));
  // ObjectOrNull matches the field-less OrdalaSessionUpdateSummary.
  return core::decodeAnswer<OrdalaSessionUpdateSummary>(c.Post("/campaign/ordala/session/update/", body),
                                                        core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::campaign
