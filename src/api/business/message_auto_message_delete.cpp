/*
 * Deletes an auto message. A free function rather than a member Validate checks business_id,
 * auto_message_type and auto_message_id in order. The request is then posted as JSON and the reply
 * decoded with DataPolicy::ObjectOrNull.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status ValidateAutoMessageDeleteRequest(const AutoMessageDeleteRequest& req) {
  if (req.business_id.empty()) return fail("business_id is required (use open_id from /qz_user/oauth2/token/)");
  // The message lists only SUGGESTED_QUESTION and CHAT_PROMPT, but any non-empty type passes this
  // check.
  if (req.auto_message_type.empty()) return fail("auto_message_type is required (SUGGESTED_QUESTION or CHAT_PROMPT)");
  if (req.auto_message_id.empty()) return fail("auto_message_id is required");
  return {};
}

Result<core::Answer<AutoMessageDeleteResponse>> DeleteAutoMessage(const core::Client& c,
                                                                  const AutoMessageDeleteRequest& req) {
  QZ_TRY(ValidateAutoMessageDeleteRequest(req));
  return core::decodeAnswer<AutoMessageDeleteResponse>(
      c.Post("/business/message/auto_message/delete/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::business
