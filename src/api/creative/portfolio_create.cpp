/*
 * Posts a caller-supplied JSON body unchanged to create a portfolio, after checking that it
 * contains advertiser_id and portfolio_content.
 */
#include "core/body.hpp"
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<core::Answer<PortfolioCreateSummary>> CreatePortfolio(const core::Client& c, std::string_view body) {
  QZ_TRY(body::validateBodyHasFields(body, portfolioCreateRequiredFields));
  return core::decodeAnswer<PortfolioCreateSummary>(c.Post("/creative/portfolio/create/", body));
}

}  // namespace qz::api::creative
