/*
 * Turns a transaction listing request into query parameters for the business center's transaction
 * endpoint. It refuses the request before any network call when a required key, an enum value, a
 * list size or a time pair is wrong. ListTransactions only sends what BuildListTransactionQuery
 * returns, so every check here guards the GET.
 */
#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Result<core::Query> BuildListTransactionQuery(const ListTransactionRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  // An empty transaction_level is allowed and skips the enum check; only a non-empty value must
  // appear in transactionLevels.
  if (!req.TransactionLevel.empty() && !oneOf(transactionLevels, req.TransactionLevel))
    return fail(gofmt::sprintf("transaction_level %q invalid; must be BC / ADVERTISER / PAYMENT_PORTFOLIO",
                               req.TransactionLevel));
  // Filtering is optional; when set, each list entry is checked and the failing index goes into
  // the message, so an unknown second billing type reports billing_types[1].
  if (const auto& f = req.Filtering) {
    for (size_t i = 0; i < f->transaction_types.size(); ++i)
      if (!oneOf(transactionTypes, f->transaction_types[i]))
        return fail(gofmt::sprintf("filtering.transaction_types[%d] %q invalid", i, f->transaction_types[i]));
    for (size_t i = 0; i < f->owner_of_account.size(); ++i)
      if (!oneOf(ownerOfAccountEnums, f->owner_of_account[i]))
        return fail(gofmt::sprintf(
            "filtering.owner_of_account[%d] %q invalid; must be OWNED_BY_CURRENT_BUSINESS_CENTER / "
            "SHARED_BY_OTHER_BUSINESS_CENTER",
            i, f->owner_of_account[i]));
    for (size_t i = 0; i < f->billing_types.size(); ++i)
      if (!oneOf(billingTypes, f->billing_types[i]))
        return fail(gofmt::sprintf("filtering.billing_types[%d] %q invalid; must be CASH / CREDIT", i,
                                   f->billing_types[i]));
    if (f->account_ids.size() > 100)
      return fail(gofmt::sprintf("filtering.account_ids max is 100, got %d", f->account_ids.size()));
    // Both or neither: a start_time with an empty end_time compares false != true and fails.
    if (f->start_time.empty() != f->end_time.empty())
      return fail("filtering.start_time and filtering.end_time must both be set or both be empty");
  }
  QZ_TRY(checkPageUpTo50(req.Page, req.PageSize));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).text("transaction_level", req.TransactionLevel).filtering("filtering", req.Filtering);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListTransactionResponse>> ListTransactions(const core::Client& c, const ListTransactionRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListTransactionQuery(req));
  return core::decodeAnswer<ListTransactionResponse>(c.Get("/bc/account/transaction/get/", query));
}

}  // namespace qz::api::bc
