/*
 * Fetches one creative portfolio by GET. Both the advertiser id and the portfolio id are required,
 * and the advertiser is checked first, so its message wins when both are empty.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<core::Query> BuildPortfolioGetQuery(const PortfolioGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.CreativePortfolioID.empty()) return fail("creative_portfolio_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("creative_portfolio_id", req.CreativePortfolioID);
  return q.take();
}

Result<core::Answer<PortfolioGetResponse>> GetPortfolio(const core::Client& c, const PortfolioGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPortfolioGetQuery(req));
  return core::decodeAnswer<PortfolioGetResponse>(c.Get("/creative/portfolio/get/", query));
}

}  // namespace qz::api::creative
