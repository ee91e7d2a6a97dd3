/*
 * Fetches trending commercial music for a business account through GET
 * /discovery/cml/trending_list/. Only business_id is required, while genre, country and date range
 * go through text() as optional filters. GetCMLTrendingList returns the build error before any
 * client call is made.
 */
#include "api/discovery/discovery.hpp"

namespace qz::api::discovery {

Result<core::Query> BuildCMLTrendingListQuery(const CMLTrendingListRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .text("genre", req.Genre)
      .text("country_code", req.CountryCode)
      .text("date_range", req.DateRange);
  return q.take();
}

Result<core::Answer<CMLTrendingListResponse>> GetCMLTrendingList(const core::Client& c,
                                                                 const CMLTrendingListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCMLTrendingListQuery(req));
  return core::decodeAnswer<CMLTrendingListResponse>(c.Get("/discovery/cml/trending_list/", query));
}

}  // namespace qz::api::discovery
