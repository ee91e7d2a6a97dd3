/*
 * Lists business centers, optionally narrowed by bc_id, with at most 50 per page.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildListQuery(const ListRequest& req) {
  // A page_size of 51 fails here, and the message names the value; a zero or negative size passes
  // this check.
  if (req.PageSize > 50) return fail("page_size max is 50 for /bc/get/, got " + std::to_string(req.PageSize));
  core::QueryBuilder q;
  q.text("bc_id", req.BcID).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListQuery(req));
  return core::decodeAnswer<ListResponse>(c.Get("/bc/get/", query));
}

}  // namespace qz::api::bc
