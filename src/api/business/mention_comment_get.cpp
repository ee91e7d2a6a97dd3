/*
 * Fetches one comment found through mentions. The builder requires business_id, comment_id and
 * item_id, checked in that order, then adds the optional field list, and the call sends the query
 * by GET.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMentionCommentGetQuery(const MentionCommentGetRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(kMentionBusinessIDRequired));
  // Both IDs come from a mentions webhook payload. As the messages say, item_id is filled from the
  // payload's video_id, not from a field named item_id.
  if (req.CommentID.empty()) return fail("comment_id is required (from webhook content.comment_id)");
  if (req.ItemID.empty()) return fail("item_id is required (from webhook content.video_id)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .set("comment_id", req.CommentID)
      .set("item_id", req.ItemID)
      .list("fields", req.Fields);
  return q.take();
}

Result<core::Answer<MentionCommentGetResponse>> GetMentionComment(const core::Client& c,
                                                                  const MentionCommentGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionCommentGetQuery(req));
  return core::decodeAnswer<MentionCommentGetResponse>(c.Get("/business/mention/comment/get/", query));
}

}  // namespace qz::api::business
