/*
 * Checks that business_id, direct_reply_type and operation_status are all non-empty, then posts
 * the request as JSON to the direct-reply update endpoint. Validate runs first, so an empty field
 * returns its failure before any network call is made.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status DirectReplyUpdateRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required");
  if (direct_reply_type.empty()) return fail("direct_reply_type is required (COMMENT_TO_MESSAGE)");
  if (operation_status.empty()) return fail("operation_status is required (ENABLE / DISABLE)");
  return {};
}

Result<core::Answer<DirectReplyUpdateResponse>> UpdateDirectReply(const core::Client& c,
                                                                  const DirectReplyUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<DirectReplyUpdateResponse>(
      c.Post("/business/message/direct_reply/update/", json::marshal(req)), core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::business
