/*
 * Deletes one Ordala session. It builds an OrdalaSessionDeleteRequest from two ids, posts it as
 * JSON and decodes the empty answer with DataPolicy::ObjectOrNull.
 */
#include "api/campaign/ordala.hpp"

namespace qz::api::campaign {

Result<core::Answer<OrdalaSessionDeleteResponse>> DeleteOrdalaSession(const core::Client& c,
                                                                      std::string_view advertiserID,
                                                                      std::string_view sessionID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // Both checks return before anything is built, so an empty id never reaches the request struct.
  if (sessionID.empty()) return fail("session_id is required");
  // Copies the views into owned strings so the struct holds its own data while it is marshalled.
  OrdalaSessionDeleteRequest req{std::string(advertiserID), std::string(sessionID)};
  // ObjectOrNull matches the field-less OrdalaSessionDeleteResponse.
  return core::decodeAnswer<OrdalaSessionDeleteResponse>(c.Post("/campaign/ordala/session/delete/", json::marshal(req)),
                                                         core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::campaign
