/*
 * Deletes creative portfolios by id with a JSON POST, after checking that an advertiser and at
 * least one id are given.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Status PortfolioDeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // Any non-empty list passes; only an empty one fails here.
  if (creative_portfolio_ids.empty()) return fail("creative_portfolio_ids is required (1-100 IDs)");
  return {};
}

Result<core::Answer<PortfolioDeleteResponse>> DeletePortfolios(const core::Client& c,
                                                               const PortfolioDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<PortfolioDeleteResponse>(c.Post("/creative/portfolio/delete/", json::marshal(req)));
}

}  // namespace qz::api::creative
