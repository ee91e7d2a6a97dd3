/*
 * A budget changelog GET query is built from the required bc_id and advertiser_id, plus optional
 * filtering and paging, and the response is decoded.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAccountBudgetChangelogQuery(const AccountBudgetChangelogGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  // Filtering is passed to filtering() with no status check, so only the two empty-id checks can
  // fail the build.
  q.set("bc_id", req.BcID).set("advertiser_id", req.AdvertiserID).filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<AccountBudgetChangelogGetResponse>> GetAccountBudgetChangelog(
    const core::Client& c, const AccountBudgetChangelogGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAccountBudgetChangelogQuery(req));
  return core::decodeAnswer<AccountBudgetChangelogGetResponse>(c.Get("/bc/account/budget/changelog/get/", query));
}

}  // namespace qz::api::bc
