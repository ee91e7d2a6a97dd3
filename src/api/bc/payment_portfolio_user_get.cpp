/*
 * Lists a payment portfolio's users, reusing BuildPortfolioPageQuery so the same id requirement
 * and 50-per-page bound apply.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Answer<ListPortfolioUsersResponse>> ListPortfolioUsers(const core::Client& c,
                                                                    const ListPortfolioUsersRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildPortfolioPageQuery(req));
  return core::decodeAnswer<ListPortfolioUsersResponse>(c.Get("/payment_portfolio/user/get/", query));
}

}  // namespace qz::api::bc
