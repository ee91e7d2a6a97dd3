/*
 * Deletes an offline event set by posting advertiser_id and event_set_id as JSON to
 * /offline/delete/ after both are checked for being present.
 */
#include "api/offline/offline.hpp"

namespace qz::api::offline {

Status DeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (event_set_id.empty()) return fail("event_set_id is required");
  return {};
}

Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<DeleteResponse>(c.Post("/offline/delete/", json::tryMarshal(req)));
}

}  // namespace qz::api::offline
