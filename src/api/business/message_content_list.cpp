/*
 * Lists the messages in one conversation. The builder requires business_id and then
 * conversation_id, sends only those two keys by GET, and decodes a MessageContentListResponse.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMessageContentListQuery(const MessageContentListRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  if (req.ConversationID.empty()) return fail("conversation_id is required");
  core::QueryBuilder q;
  // No paging or filter key is added, so the query depends only on these two IDs.
  q.set("business_id", req.BusinessID).set("conversation_id", req.ConversationID);
  return q.take();
}

Result<core::Answer<MessageContentListResponse>> ListMessages(const core::Client& c,
                                                              const MessageContentListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMessageContentListQuery(req));
  return core::decodeAnswer<MessageContentListResponse>(c.Get("/business/message/content/list/", query));
}

}  // namespace qz::api::business
