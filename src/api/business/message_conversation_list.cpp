/*
 * Lists conversations of one type for a business account. business_id and conversation_type are
 * required, limit is optional, and the cursor is sent only when the caller marks it as set. The
 * query goes out by GET.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildConversationListQuery(const ConversationListRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  if (req.ConversationType.empty()) return fail("conversation_type is required (STRANGER / SINGLE)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("conversation_type", req.ConversationType).positive("limit", req.Limit);
  // CursorSet gates the key, and the value goes through integer rather than positive as limit
  // does, so a set cursor of 0 is still handed to the builder.
  if (req.CursorSet) q.integer("cursor", req.Cursor);
  return q.take();
}

Result<core::Answer<ConversationListResponse>> ListConversations(const core::Client& c,
                                                                 const ConversationListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildConversationListQuery(req));
  return core::decodeAnswer<ConversationListResponse>(c.Get("/business/message/conversation/list/", query));
}

}  // namespace qz::api::business
