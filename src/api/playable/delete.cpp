/*
 * Requires both advertiser_id and playable_id before posting the request as JSON to
 * /playable/delete/, and the first empty field decides the error message.
 */
#include "api/playable/playable.hpp"

namespace qz::api::playable {

Status DeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (playable_id.empty()) return fail("playable_id is required");
  return {};
}

Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<DeleteResponse>(c.Post("/playable/delete/", json::marshal(req)));
}

}  // namespace qz::api::playable
