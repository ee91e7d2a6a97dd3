/*
 * Lists an ad account's authorized posts from /qz_video/list/, with item types, keyword and paging
 * as optional query parameters.
 */
#include "api/qz_video/qz_video.hpp"

namespace qz::api::qz_video {

Result<core::Query> BuildListQuery(const ListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .list("item_types", req.ItemTypes)
      .text("keyword", req.Keyword)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListResponse>> ListPosts(const core::Client& c, const ListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(req));
  return core::decodeAnswer<ListResponse>(c.Get("/qz_video/list/", query));
}

}  // namespace qz::api::qz_video
