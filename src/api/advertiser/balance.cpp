/*
 * Defines the allowed-value tables used by the advertiser queries, the shared paging check and the
 * balance query. BuildBalanceQuery checks bc_id, every requested field name, every filter status
 * and then paging, stopping at the first failure. Only then does it build the query that
 * GetBalance sends to /advertiser/balance/get/.
 */
#include "api/advertiser/advertiser.hpp"
#include "core/gofmt.hpp"

namespace qz::api::advertiser {

constinit const std::string_view advertiserStatusEnums[4] = {
    "SHOW_ACCOUNT_STATUS_NOT_APPROVED", "SHOW_ACCOUNT_STATUS_APPROVED", "SHOW_ACCOUNT_STATUS_IN_REVIEW",
    "SHOW_ACCOUNT_STATUS_PUNISHED"};
constinit const std::string_view balanceFieldsEnums[6] = {
    "budget_remaining",        "budget_frequency_restriction", "budget_amount_restriction",
    "min_transferable_amount", "max_transferable_amount",      "balance_info"};
constinit const std::string_view transferTypeEnums[4] = {"TRANS_TYPE_TRANSFER", "TRANS_TYPE_TAX", "TRANS_TYPE_COST",
                                                         "TRANS_TYPE_PAYMENT"};
constinit const std::string_view fundsTypeEnums[2] = {"FUNDS_TYPE_CASH", "FUNDS_TYPE_GRANT"};

// Rejects only negative values and page sizes over 50, so 0 passes for both. For example,
// page_size 50 passes and 51 fails.
Status checkPaging(int64_t page, int64_t pageSize) {
  if (page < 0) return fail(gofmt::sprintf("page must be ≥1, got %d", page));
  if (pageSize < 0 || pageSize > 50) return fail(gofmt::sprintf("page_size must be 1-50, got %d", pageSize));
  return {};
}

Result<core::Query> BuildBalanceQuery(std::string_view bcID, const std::vector<std::string>& fields,
                                      const std::optional<BalanceFilter>& filter, int64_t page, int64_t pageSize) {
  if (bcID.empty()) return fail("bc_id is required");
  // The message reports the index with the value: fields {"balance_info","cash"} fails at
  // fields[1].
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!oneOf(balanceFieldsEnums, fields[i]))
      return fail(gofmt::sprintf(
          "fields[%d] %q invalid; must be one of budget_remaining / budget_frequency_restriction / "
          "budget_amount_restriction / min_transferable_amount / max_transferable_amount / balance_info",
          i, fields[i]));
  }
  // An absent filter skips the status check entirely, and keyword and payment_portfolio_id are
  // never checked.
  if (filter) {
    for (size_t i = 0; i < filter->advertiser_status.size(); ++i) {
      if (!oneOf(advertiserStatusEnums, filter->advertiser_status[i]))
        return fail(gofmt::sprintf(
            "filtering.advertiser_status[%d] %q invalid; must be SHOW_ACCOUNT_STATUS_NOT_APPROVED / "
            "SHOW_ACCOUNT_STATUS_APPROVED / SHOW_ACCOUNT_STATUS_IN_REVIEW / SHOW_ACCOUNT_STATUS_PUNISHED",
            i, filter->advertiser_status[i]));
    }
  }
  // Paging is checked after the value checks, so a bad field is reported before a bad page.
  QZ_TRY(checkPaging(page, pageSize));
  core::QueryBuilder q;
  q.set("bc_id", bcID).list("fields", fields);
  q.filtering("filtering", filter);
  q.positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<BalanceGetResponse>> GetBalance(const core::Client& c, std::string_view bcID,
                                                    const std::vector<std::string>& fields,
                                                    const std::optional<BalanceFilter>& filter, int64_t page,
                                                    int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildBalanceQuery(bcID, fields, filter, page, pageSize));
  return core::decodeAnswer<BalanceGetResponse>(c.Get("/advertiser/balance/get/", query));
}

}  // namespace qz::api::advertiser
