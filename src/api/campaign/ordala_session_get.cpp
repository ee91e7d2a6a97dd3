/*
 * Reads sessions by id. The query builder checks the advertiser id and a non-empty id list, and
 * GetOrdalaSession sends the GET and decodes an OrdalaSessionGetResponse.
 */
#include "api/campaign/ordala.hpp"

namespace qz::api::campaign {

Result<core::Query> BuildOrdalaSessionGetQuery(std::string_view advertiserID,
                                               const std::vector<std::string>& sessionIDs) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // Only emptiness is checked: one id passes, and so do more than twenty.
  if (sessionIDs.empty()) return fail("session_ids is required (1-20)");
  core::QueryBuilder q;
  // The session ids go through list rather than set because there can be several.
  q.set("advertiser_id", advertiserID).list("session_ids", sessionIDs);
  return q.take();
}

Result<core::Answer<OrdalaSessionGetResponse>> GetOrdalaSession(const core::Client& c, std::string_view advertiserID,
                                                                const std::vector<std::string>& sessionIDs) {
  // A failed query build leaves the function before the GET is sent.
  QZ_TRY_ASSIGN(auto query, BuildOrdalaSessionGetQuery(advertiserID, sessionIDs));
  return core::decodeAnswer<OrdalaSessionGetResponse>(c.Get("/campaign/ordala/session/get/", query));
}

}  // namespace qz::api::campaign
