/*
 * Turns auto messages of one type on or off. Validate requires business_id, auto_message_type and
 * operation_status in that order, the request goes out as JSON by POST, and the reply is decoded
 * with DataPolicy::ObjectOrNull.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status AutoMessageStatusUpdateRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required");
  if (auto_message_type.empty())
    return fail("auto_message_type is required (WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT)");
  // The value is not matched against ENABLE or DISABLE here; any non-empty string passes.
  if (operation_status.empty()) return fail("operation_status is required (ENABLE / DISABLE)");
  return {};
}

Result<core::Answer<AutoMessageStatusUpdateResponse>> UpdateAutoMessageStatus(
    const core::Client& c, const AutoMessageStatusUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AutoMessageStatusUpdateResponse>(
      c.Post("/business/message/auto_message/status/update/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::business
