/*
 * Builds the query for posts that mention the business and sends it by GET. Only business_id is
 * required; fields, sort, day range, regions and paging are optional. BuildMentionCommentListQuery
 * reuses this builder, so its keys apply to both lists.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMentionVideoListQuery(const MentionVideoListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(kMentionBusinessIDRequired));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .list("fields", req.Fields)
      .text("sort_field", req.SortField)
      .text("sort_type", req.SortType)
      .positive("number_of_days", req.NumberOfDays)
      .list("regions", req.Regions)
      .positive("cursor", req.Cursor)
      .positive("max_count", req.MaxCount);
  return q.take();
}

Result<core::Answer<MentionVideoListResponse>> ListMentionVideos(const core::Client& c,
                                                                 const MentionVideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionVideoListQuery(req));
  return core::decodeAnswer<MentionVideoListResponse>(c.Get("/business/mention/video/list/", query));
}

}  // namespace qz::api::business
