/*
 * Creates an auto message by posting the request as JSON after Validate checks business_id and
 * then auto_message_type. The reply is decoded with the default data policy.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status AutoMessageCreateRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required (use open_id from /qz_user/oauth2/token/)");
  // Only presence is checked; the type names in the message are not matched against the value.
  if (auto_message_type.empty())
    return fail("auto_message_type is required (WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT)");
  return {};
}

Result<core::Answer<AutoMessageCreateResponse>> CreateAutoMessage(const core::Client& c,
                                                                  const AutoMessageCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AutoMessageCreateResponse>(
      c.Post("/business/message/auto_message/create/", json::marshal(req)));
}

}  // namespace qz::api::business
