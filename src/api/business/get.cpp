/*
 * Fetches a business account's data by GET. BuildGetQuery requires business_id and adds the
 * optional date range and field list, and Get sends the query and decodes a GetResponse.
 */
#include "api/business/business.hpp"

namespace qz::api::business {

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  // The message names two sources for the ID: creator_id or open_id.
  if (req.BusinessID.empty())
    return fail("business_id is required (use creator_id from /qz_user/token_info/get/, or open_id from /qz_user/oauth2/token/)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .text("start_date", req.StartDate)
      .text("end_date", req.EndDate)
      .list("fields", req.Fields);
  return q.take();
}

Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/business/get/", query));
}

}  // namespace qz::api::business
