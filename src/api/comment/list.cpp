/*
 * Turns a ListCommentsRequest into a query, then fetches /comment/list/ and decodes the comments
 * with their page info. The builder stands alone so its checks can run without a client.
 */
#include "api/comment/comment.hpp"

namespace qz::api::comment {

Result<core::Query> BuildListCommentsQuery(const ListCommentsRequest& req) {
  // The checks run in this order and stop at the first gap. With AdvertiserID and SearchValue both
  // empty, the error is "advertiser_id is required".
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.SearchField.empty()) return fail("search_field is required");
  if (req.SearchValue.empty()) return fail("search_value is required");
  if (req.StartTime.empty()) return fail("start_time is required");
  if (req.EndTime.empty()) return fail("end_time is required");
  core::QueryBuilder q;
  // The five required keys go through set(), and the optional ones through list(), text() and
  // positive().
  q.set("advertiser_id", req.AdvertiserID)
      .set("search_field", req.SearchField)
      .set("search_value", req.SearchValue)
      .set("start_time", req.StartTime)
      .set("end_time", req.EndTime)
      .list("comment_type", req.CommentTypes)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("page_size", req.PageSize)
      .positive("page", req.Page);
  return q.take();
}

Result<core::Answer<ListCommentsResponse>> ListComments(const core::Client& c, const ListCommentsRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListCommentsQuery(req));
  return core::decodeAnswer<ListCommentsResponse>(c.Get("/comment/list/", query));
}

}  // namespace qz::api::comment
