/*
 * Builds the query of GET /pixel/list/ and decodes the pixels with paging. Only advertiser_id is
 * required, and every other input is optional.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Result<core::Query> BuildListQuery(const ListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .text("code", req.Code)
      .text("pixel_id", req.PixelID)
      .text("name", req.Name)
      .text("order_by", req.OrderBy);
  // The filter is one record, added only when the optional is set.
  if (req.Filtering) q.record("filtering", *req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(req));
  return core::decodeAnswer<ListResponse>(c.Get("/pixel/list/", query));
}

}  // namespace qz::api::pixel
