/*
 * Lists posts for a mentioned hashtag. Only business_id is required. The hashtag, fields, sort
 * values, day range, regions and paging values are all optional and go to the builder's text, list
 * and positive helpers.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildMentionHashtagVideoListQuery(const MentionHashtagVideoListRequest& req) {
  if (req.BusinessID.empty()) return fail(std::string(kMentionBusinessIDRequired));
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .text("hashtag", req.Hashtag)
      .list("fields", req.Fields)
      .text("sort_field", req.SortField)
      .text("sort_order", req.SortOrder)
      .positive("number_of_days", req.NumberOfDays)
      .list("regions", req.Regions)
      .positive("cursor", req.Cursor)
      .positive("max_count", req.MaxCount);
  return q.take();
}

Result<core::Answer<MentionHashtagVideoListResponse>> ListMentionHashtagVideos(
    const core::Client& c, const MentionHashtagVideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMentionHashtagVideoListQuery(req));
  return core::decodeAnswer<MentionHashtagVideoListResponse>(c.Get("/business/mention/hashtag/video/list/", query));
}

}  // namespace qz::api::business
