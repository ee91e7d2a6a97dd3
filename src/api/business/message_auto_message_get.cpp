/*
 * Reads auto messages of one type for a business account by GET. business_id and auto_message_type
 * are required. auto_message_id is optional and goes through text, so the query may or may not
 * name a single message.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildAutoMessageGetQuery(const AutoMessageGetRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required (use open_id from /qz_user/oauth2/token/)");
  if (req.AutoMessageType.empty())
    return fail("auto_message_type is required (WELCOME_MESSAGE / SUGGESTED_QUESTION / CHAT_PROMPT)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .set("auto_message_type", req.AutoMessageType)
      .text("auto_message_id", req.AutoMessageID);
  return q.take();
}

Result<core::Answer<AutoMessageGetResponse>> GetAutoMessage(const core::Client& c, const AutoMessageGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAutoMessageGetQuery(req));
  return core::decodeAnswer<AutoMessageGetResponse>(c.Get("/business/message/auto_message/get/", query));
}

}  // namespace qz::api::business
