/*
 * Reads a direct reply setting for a business account. Its checks and query building are done
 * inline rather than in a separate Build function.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Answer<DirectReplyGetResponse>> GetDirectReply(const core::Client& c, const DirectReplyGetRequest& req) {
  if (req.BusinessID.empty())
    return fail(
        "business_id is required (open_id from /qz_user/oauth2/token/, or creator_id from /qz_user/token_info/get/)");
  if (req.DirectReplyType.empty()) return fail("direct_reply_type is required (e.g. COMMENT_TO_MESSAGE)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID).set("direct_reply_type", req.DirectReplyType);
  // The query is read with q.query() rather than take(). Both keys are required, so nothing
  // optional is ever added.
  return core::decodeAnswer<DirectReplyGetResponse>(c.Get("/business/message/direct_reply/get/", q.query()));
}

}  // namespace qz::api::business
