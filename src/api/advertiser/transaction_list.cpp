/*
 * Builds the transaction list query from a required bc_id and an optional filter. The filter's
 * transfer type, each funds type and the date pairing are checked in that order, then paging. The
 * query is then sent to /advertiser/transaction/get/.
 */
#include "api/advertiser/advertiser.hpp"
#include "core/gofmt.hpp"

namespace qz::api::advertiser {

Result<core::Query> BuildListAdvertiserTransactionQuery(std::string_view bcID,
                                                        const std::optional<AdvertiserTransactionFilter>& filter,
                                                        int64_t page, int64_t pageSize) {
  if (bcID.empty()) return fail("bc_id is required");
  if (filter) {
    // An empty transfer_type means no filter on it, so it is not checked against
    // transferTypeEnums.
    if (!filter->transfer_type.empty() && !oneOf(transferTypeEnums, filter->transfer_type))
      return fail(gofmt::sprintf(
          "filtering.transfer_type %q invalid; must be TRANS_TYPE_TRANSFER / TRANS_TYPE_TAX / TRANS_TYPE_COST / "
          "TRANS_TYPE_PAYMENT",
          filter->transfer_type));
    // The first bad entry stops the check: funds_type {"FUNDS_TYPE_CASH","X"} fails at index 1.
    for (size_t i = 0; i < filter->funds_type.size(); ++i) {
      if (!oneOf(fundsTypeEnums, filter->funds_type[i]))
        return fail(gofmt::sprintf("filtering.funds_type[%d] %q invalid; must be FUNDS_TYPE_CASH / FUNDS_TYPE_GRANT",
                                   i, filter->funds_type[i]));
    }
    // Same rule as the budget change log: both dates or neither. keyword and summary_by_account
    // are not checked.
    if (filter->start_date.empty() != filter->end_date.empty())
      return fail("filtering.start_date and filtering.end_date must both be set or both be empty");
  }
  QZ_TRY(checkPaging(page, pageSize));
  core::QueryBuilder q;
  q.set("bc_id", bcID);
  q.filtering("filtering", filter);
  q.positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<ListAdvertiserTransactionResponse>> ListAdvertiserTransactions(
    const core::Client& c, std::string_view bcID, const std::optional<AdvertiserTransactionFilter>& filter,
    int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildListAdvertiserTransactionQuery(bcID, filter, page, pageSize));
  return core::decodeAnswer<ListAdvertiserTransactionResponse>(c.Get("/advertiser/transaction/get/", query));
}

}  // namespace qz::api::advertiser
