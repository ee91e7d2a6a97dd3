/*
 * Builds the query for /comment/reference/ from a GetReferenceRequest and fetches the matching
 * comments with page info. The request is refused when AdvertiserID, CommentID or CommentType is
 * empty.
 */
#include "api/comment/comment.hpp"

namespace qz::api::comment {

Result<core::Query> BuildGetReferenceQuery(const GetReferenceRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.CommentID.empty()) return fail("comment_id is required");
  if (req.CommentType.empty()) return fail("comment_type is required");
  core::QueryBuilder q;
  // OriginalCommentID is optional and goes through text(), unlike the three required keys.
  q.set("advertiser_id", req.AdvertiserID)
      .set("comment_id", req.CommentID)
      .set("comment_type", req.CommentType)
      .text("original_comment_id", req.OriginalCommentID)
      .positive("page_size", req.PageSize)
      .positive("page", req.Page);
  return q.take();
}

Result<core::Answer<GetReferenceResponse>> GetReference(const core::Client& c, const GetReferenceRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetReferenceQuery(req));
  return core::decodeAnswer<GetReferenceResponse>(c.Get("/comment/reference/", query));
}

}  // namespace qz::api::comment
