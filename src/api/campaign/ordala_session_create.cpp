/*
 * Checks that a session create body has advertiser_id, campaign_id, store_id and session, then
 * posts the unchanged text. The decoded answer carries the new session_id.
 */
#include "api/campaign/ordala.hpp"
#include "core/body.hpp"

namespace qz::api::campaign {

Status ValidateOrdalaSessionCreateBody(std::string_view body) {
  // Only the four keys' presence is tested, not what the session object holds.
  return body::validateBodyHasFields(body, ordalaSessionCreateRequiredFields);
}

Result<core::Answer<OrdalaSessionCreateSummary>> OrdalaSessionCreate(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateOrdalaSessionCreateBody(body));
  return core::decodeAnswer<OrdalaSessionCreateSummary>(c.Post("/campaign/ordala/session/create/", body));
}

}  // namespace qz::api::campaign
