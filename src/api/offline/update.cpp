/*
 * Updates an offline event set: advertiser_id and event_set_id are checked, the request is posted
 * as JSON to /offline/update/, and the answer is decoded as UpdateResponse.
 */
#include "api/offline/offline.hpp"

namespace qz::api::offline {

Status UpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (event_set_id.empty()) return fail("event_set_id is required");
  return {};
}

Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateResponse>(c.Post("/offline/update/", json::tryMarshal(req)));
}

}  // namespace qz::api::offline
