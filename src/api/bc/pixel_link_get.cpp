/*
 * Pages through the links of one pixel in a business center: bc_id and pixel_code are required,
 * and page and page_size go through positive with no upper bound check before GetPixelLink sends
 * and decodes.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildPixelLinkGetQuery(const PixelLinkGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.PixelCode.empty()) return fail("pixel_code is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("pixel_code", req.PixelCode).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<PixelLinkGetResponse>> GetPixelLink(const core::Client& c, const PixelLinkGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPixelLinkGetQuery(req));
  return core::decodeAnswer<PixelLinkGetResponse>(c.Get("/bc/pixel/link/get/", query));
}

}  // namespace qz::api::bc
