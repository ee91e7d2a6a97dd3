/*
 * Sends an action on a creator link request. The creator id, the link request id and the action
 * are checked in that order. Then the request is marshalled and posted, and the answer is decoded
 * with the WhenPresent policy.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Status CreatorLinkRequestConfirmRequest::Validate() const {
  if (creator_id.empty()) return fail("creator_id is required");
  if (link_request_id.empty()) return fail("link_request_id is required");
  if (action.empty()) return fail("action is required");
  return {};
}

// An answer without `data` is accepted.
Result<core::Answer<CreatorLinkRequestConfirmResponse>> ConfirmCreatorLinkRequest(
    const core::Client& c, const CreatorLinkRequestConfirmRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreatorLinkRequestConfirmResponse>(
      c.Post("/qzo/creator/link/request/confirm/", json::marshal(req)), core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::qzo
