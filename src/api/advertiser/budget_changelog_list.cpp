/*
 * Builds and sends the budget change log query. bc_id and advertiser_id are both required, and the
 * optional date filter must be complete or empty. Paging goes through checkPaging before the GET.
 */
#include "api/advertiser/advertiser.hpp"

namespace qz::api::advertiser {

Result<core::Query> BuildListBudgetChangelogQuery(std::string_view bcID, std::string_view advertiserID,
                                                  const std::optional<BudgetChangelogFilter>& filter, int64_t page,
                                                  int64_t pageSize) {
  if (bcID.empty()) return fail("bc_id is required");
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // The inequality catches a half-filled range. With start set and end empty it compares false !=
  // true and fails; both empty passes, and an absent filter skips the check.
  if (filter && filter->start_date.empty() != filter->end_date.empty())
    return fail("filtering.start_date and filtering.end_date must both be set or both be empty");
  QZ_TRY(checkPaging(page, pageSize));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("advertiser_id", advertiserID);
  q.filtering("filtering", filter);
  q.positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<ListBudgetChangelogResponse>> ListBudgetChangelog(
    const core::Client& c, std::string_view bcID, std::string_view advertiserID,
    const std::optional<BudgetChangelogFilter>& filter, int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildListBudgetChangelogQuery(bcID, advertiserID, filter, page, pageSize));
  return core::decodeAnswer<ListBudgetChangelogResponse>(c.Get("/bc/account/budget/changelog/get/", query));
}

}  // namespace qz::api::advertiser
