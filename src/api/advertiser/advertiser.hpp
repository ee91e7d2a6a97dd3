// Ad-account utilities: balances, transactions, the budget change log (GET), account details
// (GET /advertiser/info/) and the account update (POST /advertiser/update/).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::advertiser {

// Allowed values, in the order their messages list them.
extern const std::string_view advertiserStatusEnums[4];
// Each entry of the fields argument of BuildBalanceQuery is checked against this table. The sizes
// in these declarations must match the definitions in balance.cpp.
extern const std::string_view balanceFieldsEnums[6];
// Checked against filtering.transfer_type in BuildListAdvertiserTransactionQuery, and only when
// that value is non-empty.
extern const std::string_view transferTypeEnums[4];
// Checked against each filtering.funds_type entry, so an empty funds_type list always passes.
extern const std::string_view fundsTypeEnums[2];
using core::oneOf;

using PageInfo = core::PageInfo;

// "page must be ≥1, got %d" / "page_size must be 1-50, got %d".
Status checkPaging(int64_t page, int64_t pageSize);

// ---- advertiser balance -------------------------------------------------------------------

struct BalanceFilter {
  // Only advertiser_status is checked locally, each entry against advertiserStatusEnums. keyword
  // and payment_portfolio_id go out as given.
  std::string keyword;
  std::vector<std::string> advertiser_status;
  std::string payment_portfolio_id;
};
QZ_JSON_OMITEMPTY(BalanceFilter, keyword, advertiser_status, payment_portfolio_id)

struct BudgetFreqRestriction {
  // Usage counts of the budget change limit, plus the window it applies to, given as strings.
  int64_t total_count = 0, used_count = 0, remaining_count = 0;
  std::string effective_start_time, effective_end_time;
};
QZ_JSON(BudgetFreqRestriction, total_count, used_count, remaining_count, effective_start_time, effective_end_time)

struct BudgetAmountRestriction {
  double minimum_amount = 0;
};
QZ_JSON(BudgetAmountRestriction, minimum_amount)

struct MinTransferable {
  // The minimum breaks out cash, grant and credit amounts, while MaxTransferable below has no
  // credit amount.
  double cash_amount = 0, grant_amount = 0, credit_amount = 0;
};
QZ_JSON(MinTransferable, cash_amount, grant_amount, credit_amount)

struct MaxTransferable {
  double cash_amount = 0, grant_amount = 0;
};
QZ_JSON(MaxTransferable, cash_amount, grant_amount)

struct BalanceInfo {
  // Account, cash, grant and credit each appear as total, valid and frozen figures. Tax is given
  // for account and cash only.
  double account_balance = 0, frozen_balance = 0, valid_account_balance = 0, tax = 0, cash_balance = 0,
         frozen_cash_balance = 0, cash_tax = 0, valid_cash_balance = 0, grant_balance = 0,
         valid_grant_balance = 0, frozen_grant_balance = 0, credit_balance = 0, valid_credit_balance = 0,
         frozen_credit_balance = 0;
};
QZ_JSON(BalanceInfo, account_balance, frozen_balance, valid_account_balance, tax, cash_balance, frozen_cash_balance,
        cash_tax, valid_cash_balance, grant_balance, valid_grant_balance, frozen_grant_balance, credit_balance,
        valid_credit_balance, frozen_credit_balance)

struct AdvertiserAccount {
  // One account row from the balance endpoint, mixing identity, contact, balance, budget and
  // recharge data.
  std::string advertiser_id, advertiser_name, advertiser_status, advertiser_type, timezone, currency;
  int64_t account_open_days = 0;
  bool balance_reminder = false;
  std::string company, contact_name, contact_email, create_time;
  double account_balance = 0, valid_account_balance = 0, frozen_balance = 0, tax = 0, cash_balance = 0,
         valid_cash_balance = 0, grant_balance = 0, valid_grant_balance = 0, transferable_amount = 0;
  std::string payment_portfolio_id, payment_portfolio_name, payment_portfolio_type, budget_mode;
  // budget_remaining here carries the same name as the first entry allowed in balanceFieldsEnums.
  double budget = 0, budget_cost = 0, budget_remaining = 0;
  // These five optional blocks carry the same names as the other five entries of
  // balanceFieldsEnums, the values BuildBalanceQuery accepts in fields.
  std::optional<BudgetFreqRestriction> budget_frequency_restriction;
  std::optional<BudgetAmountRestriction> budget_amount_restriction;
  std::optional<MinTransferable> min_transferable_amount;
  std::optional<MaxTransferable> max_transferable_amount;
  std::optional<BalanceInfo> balance_info;
  double first_recharge_amount = 0;
  std::string first_recharge_time, latest_recharge_time;
  double recharge_amount = 0;
  int64_t recharge_count = 0;
};
QZ_JSON(AdvertiserAccount, advertiser_id, advertiser_name, advertiser_status, advertiser_type, timezone, currency,
        account_open_days, balance_reminder, company, contact_name, contact_email, create_time, account_balance,
        valid_account_balance, frozen_balance, tax, cash_balance, valid_cash_balance, grant_balance,
        valid_grant_balance, transferable_amount, payment_portfolio_id, payment_portfolio_name,
        payment_portfolio_type, budget_mode, budget, budget_cost, budget_remaining, budget_frequency_restriction,
        budget_amount_restriction, min_transferable_amount, max_transferable_amount, balance_info,
        first_recharge_amount, first_recharge_time, latest_recharge_time, recharge_amount, recharge_count)

struct BalanceGetResponse {
  // One page of accounts. page_info uses the shared core::PageInfo, not a named variant like the
  // ad group one.
  std::vector<AdvertiserAccount> advertiser_account_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(BalanceGetResponse, advertiser_account_list, page_info)

Result<core::Query> BuildBalanceQuery(std::string_view bcID, const std::vector<std::string>& fields,
                                      const std::optional<BalanceFilter>& filter, int64_t page, int64_t pageSize);
// Builds and checks the query in this order: bc_id, each field name, each filter status, then
// paging. It then GETs /advertiser/balance/get/.
Result<core::Answer<BalanceGetResponse>> GetBalance(const core::Client& c, std::string_view bcID,
                                                    const std::vector<std::string>& fields,
                                                    const std::optional<BalanceFilter>& filter, int64_t page,
                                                    int64_t pageSize);

// ---- advertiser transaction list ----------------------------------------------------------

struct AdvertiserTransactionFilter {
  // A single value, checked against transferTypeEnums when non-empty.
  std::string transfer_type;
  // A list, each entry checked against fundsTypeEnums.
  std::vector<std::string> funds_type;
  // Optional, so an explicit false is distinct from leaving the flag out.
  std::optional<bool> summary_by_account;
  std::string keyword;
  // start_date and end_date must be set together or left empty together, or the query build fails.
  std::string start_date;
  std::string end_date;
};
QZ_JSON_OMITEMPTY(AdvertiserTransactionFilter, transfer_type, funds_type, summary_by_account, keyword, start_date,
                  end_date)

struct AdvertiserTransaction {
  // One transaction row. amount is the only numeric field; the date and the type codes are
  // strings.
  std::string advertiser_id, advertiser_name;
  double amount = 0;
  std::string currency, date, funds_type, transfer_type, timezone;
};
QZ_JSON(AdvertiserTransaction, advertiser_id, advertiser_name, amount, currency, date, funds_type, transfer_type,
        timezone)

struct ListAdvertiserTransactionResponse {
  std::vector<AdvertiserTransaction> transaction_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListAdvertiserTransactionResponse, transaction_list, page_info)

Result<core::Query> BuildListAdvertiserTransactionQuery(std::string_view bcID,
                                                        const std::optional<AdvertiserTransactionFilter>& filter,
                                                        int64_t page, int64_t pageSize);
// Requires bc_id, then validates the filter and paging, then GETs /advertiser/transaction/get/.
Result<core::Answer<ListAdvertiserTransactionResponse>> ListAdvertiserTransactions(
    const core::Client& c, std::string_view bcID, const std::optional<AdvertiserTransactionFilter>& filter,
    int64_t page, int64_t pageSize);

// ---- advertiser budget changelog list -----------------------------------------------------

struct BudgetChangelogFilter {
  // Same pairing rule as the transaction filter: both dates or neither.
  std::string start_date;
  std::string end_date;
};
QZ_JSON_OMITEMPTY(BudgetChangelogFilter, start_date, end_date)

struct BudgetChangelogEntry {
  // Each entry records one budget change as previous and current budget with their modes, plus the
  // operator id and name.
  std::string operation_time, activity_type;
  double previous_budget = 0;
  std::string previous_budget_mode;
  double current_budget = 0;
  std::string current_budget_mode, currency, operator_id, operator_name;
};
QZ_JSON(BudgetChangelogEntry, operation_time, activity_type, previous_budget, previous_budget_mode, current_budget,
        current_budget_mode, currency, operator_id, operator_name)

struct ListBudgetChangelogResponse {
  std::vector<BudgetChangelogEntry> changelog_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListBudgetChangelogResponse, changelog_list, page_info)

Result<core::Query> BuildListBudgetChangelogQuery(std::string_view bcID, std::string_view advertiserID,
                                                  const std::optional<BudgetChangelogFilter>& filter, int64_t page,
                                                  int64_t pageSize);
// Needs both bc_id and advertiser_id. It is served from /bc/account/budget/changelog/get/, under
// the bc path rather than /advertiser/.
Result<core::Answer<ListBudgetChangelogResponse>> ListBudgetChangelog(
    const core::Client& c, std::string_view bcID, std::string_view advertiserID,
    const std::optional<BudgetChangelogFilter>& filter, int64_t page, int64_t pageSize);

// ---- advertiser info ----------------------------------------------------------------------

struct AdvertiserInfo {
  // Account details from /advertiser/info/. create_time is an integer here, whereas
  // AdvertiserAccount keeps it as a string.
  std::string advertiser_id, name, status, role, rejection_reason, owner_bc_id, advertiser_account_type, company;
  // Optional, so a missing flag stays distinct from false.
  std::optional<bool> company_name_editable, can_use_custom_identity, ads_only_mode;
  std::string industry, address, country, currency, language, timezone, display_timezone, description;
  double balance = 0;
  int64_t create_time = 0;
  std::string contacter, email, cellphone_number, telephone_number, license_no, license_url, license_province,
      license_city, promotion_area, promotion_center_province, promotion_center_city, brand;
};
QZ_JSON(AdvertiserInfo, advertiser_id, name, status, role, rejection_reason, owner_bc_id, advertiser_account_type,
        company, company_name_editable, can_use_custom_identity, ads_only_mode, industry, address, country,
        currency, language, timezone, display_timezone, description, balance, create_time, contacter, email,
        cellphone_number, telephone_number, license_no, license_url, license_province, license_city,
        promotion_area, promotion_center_province, promotion_center_city, brand)

struct InfoGetResponse {
  std::vector<AdvertiserInfo> list;
};
QZ_JSON(InfoGetResponse, list)

Result<core::Query> BuildInfoQuery(const std::vector<std::string>& advertiserIDs,
                                   const std::vector<std::string>& fields);
// advertiserIDs must be non-empty. fields is passed through without checking.
Result<core::Answer<InfoGetResponse>> GetInfo(const core::Client& c, const std::vector<std::string>& advertiserIDs,
                                              const std::vector<std::string>& fields);

// ---- advertiser update --------------------------------------------------------------------

struct UpdateListItem {
  // One row of the update reply per advertiser_id, with its status, error message and amount.
  std::string advertiser_id, status, error_msg;
  double one_click_set_amount = 0;
};
QZ_JSON(UpdateListItem, advertiser_id, status, error_msg, one_click_set_amount)

struct UpdateSummary {
  // Reply of UpdateAdvertiser. The request body itself is raw JSON, checked only by
  // ValidateUpdateBody.
  std::vector<UpdateListItem> list;
};
QZ_JSON(UpdateSummary, list)

// "body is empty" / "body is not a JSON object: %w" / "missing required field: either
// advertiser_id or bc_id must be set".
Status ValidateUpdateBody(std::string_view body);
// Checks the merged body and posts it unchanged.
Result<core::Answer<UpdateSummary>> UpdateAdvertiser(const core::Client& c, std::string_view body);

}  // namespace qz::api::advertiser
