/*
 * Updates one auto message. Validate checks business_id, then auto_message_id, then
 * auto_message_type. The request is posted as JSON and the reply decoded under the default data
 * policy.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status AutoMessageUpdateRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required");
  // Unlike create, update needs auto_message_id. It is checked before the type, so a request
  // missing both reports the ID.
  if (auto_message_id.empty()) return fail("auto_message_id is required");
  if (auto_message_type.empty())
    return fail("auto_message_type is required (WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT)");
  return {};
}

Result<core::Answer<AutoMessageUpdateResponse>> UpdateAutoMessage(const core::Client& c,
                                                                  const AutoMessageUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AutoMessageUpdateResponse>(
      c.Post("/business/message/auto_message/update/", json::marshal(req)));
}

}  // namespace qz::api::business
