/*
 * Lists an authorized creator's videos through a GET query. The query holds the creator id, an
 * optional video id filter and the limit and cursor paging values. The answer carries has_more and
 * a cursor.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Result<core::Query> BuildCreatorAuthorizedVideoListQuery(const CreatorAuthorizedVideoListRequest& req) {
  if (req.CreatorID.empty()) return fail("creator_id is required");
  core::QueryBuilder q;
  q.set("creator_id", req.CreatorID).list("video_ids", req.VideoIDs);
  q.positive("limit", req.Limit).positive("cursor", req.Cursor);
  return q.take();
}

Result<core::Answer<CreatorAuthorizedVideoListResponse>> GetCreatorAuthorizedVideoList(
    const core::Client& c, const CreatorAuthorizedVideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCreatorAuthorizedVideoListQuery(req));
  return core::decodeAnswer<CreatorAuthorizedVideoListResponse>(c.Get("/qzo/creator/authorized/video/list/", query));
}

}  // namespace qz::api::qzo
