/*
 * Lists comments that mention the business. It reuses the mentioned-post query builder unchanged
 * and sends the result to the comment-list path.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

// The same keys as the mentioned-post list.
Result<core::Query> BuildMentionCommentListQuery(const MentionCommentListRequest& req) {
  // Any change to the checks or keys in BuildMentionVideoListQuery, such as sort_type or
  // number_of_days, changes this query too.
  return BuildMentionVideoListQuery(req);
}

Result<core::Answer<MentionCommentListResponse>> ListMentionComments(const core::Client& c,
                                                                     const MentionCommentListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionCommentListQuery(req));
  return core::decodeAnswer<MentionCommentListResponse>(c.Get("/business/mention/comment/list/", query));
}

}  // namespace qz::api::business
