/*
 * Posts a caller-built message body unchanged after checking that it has the business_id and
 * message_type keys, then decodes the sent message's ID.
 */
#include "api/business/messaging.hpp"

#include "core/body.hpp"

namespace qz::api::business {

Result<core::Answer<MessageSendSummary>> SendMessage(const core::Client& c, std::string_view body) {
  QZ_TRY(body::validateBodyHasFields(body, messageSendRequiredFields));
  return core::decodeAnswer<MessageSendSummary>(c.Post("/business/message/send/", body));
}

}  // namespace qz::api::business
