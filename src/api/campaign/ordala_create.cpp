/*
 * Checks that a create body holds every key in ordalaCreateRequiredFields, then posts the
 * unchanged text and decodes an OrdalaCampaignSummary.
 */
#include "api/campaign/ordala.hpp"
#include "core/body.hpp"

namespace qz::api::campaign {

Status ValidateOrdalaCreateBody(std::string_view body) {
  // Eleven keys must be present, including request_id and store_authorized_bc_id.
  return body::validateBodyHasFields(body, ordalaCreateRequiredFields);
}

Result<core::Answer<OrdalaCampaignSummary>> OrdalaCreate(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateOrdalaCreateBody(body));
  return core::decodeAnswer<OrdalaCampaignSummary>(c.Post("/campaign/ordala/create/", body));
}

}  // namespace qz::api::campaign
