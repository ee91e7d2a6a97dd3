/*
 * Lists creative portfolios with a GET query holding the required advertiser id, an optional
 * filter and optional paging.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<core::Query> BuildPortfolioListQuery(const PortfolioListRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  // Page values get no range check here; they go straight to positive().
  q.filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<PortfolioListResponse>> ListPortfolios(const core::Client& c, const PortfolioListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPortfolioListQuery(req));
  return core::decodeAnswer<PortfolioListResponse>(c.Get("/creative/portfolio/list/", query));
}

}  // namespace qz::api::creative
