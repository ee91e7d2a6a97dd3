/*
 * Reorders auto messages. ValidateAutoMessageSortRequest needs business_id, auto_message_type and
 * a non-empty auto_message_ids list. The request is then posted as JSON and decoded with
 * DataPolicy::ObjectOrNull.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status ValidateAutoMessageSortRequest(const AutoMessageSortRequest& req) {
  if (req.business_id.empty()) return fail("business_id is required (use open_id from /qz_user/oauth2/token/)");
  if (req.auto_message_type.empty()) return fail("auto_message_type is required (CHAT_PROMPT)");
  // An empty list fails here. Duplicates and order are not checked, and the IDs are sent as the
  // request carries them.
  if (req.auto_message_ids.empty()) return fail("auto_message_ids is required (non-empty list)");
  return {};
}

Result<core::Answer<AutoMessageSortResponse>> SortAutoMessage(const core::Client& c, const AutoMessageSortRequest& req) {
  QZ_TRY(ValidateAutoMessageSortRequest(req));
  return core::decodeAnswer<AutoMessageSortResponse>(c.Post("/business/message/auto_message/sort/", json::marshal(req)),
                                                     core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::business
