// Business Center money and history: change logs, billing groups, invoices and invoice tasks,
// payment portfolios and credit lines, balance, costs, transactions and fund transfers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/bc/bc.hpp"
#include "core/api.hpp"
#include "core/download.hpp"

namespace qz::api::bc {

using core::oneOf;

// "page must be ≥1, got %d" for a negative page, "page_size must be 1-50, got %d" for a page
// size below 0 or above 50 (0 means "leave the key out" for both).
Status checkPageUpTo50(int64_t page, int64_t pageSize);

// ---- change logs ----------------------------------------------------------------------------

inline constexpr std::string_view changelogActivityTypes[] = {"ALL", "USER", "ACCOUNT", "ASSET", "BUSINESS"};
// This is the only sort field BuildListChangelogQuery accepts; an empty SortField skips the check.
inline constexpr std::string_view changelogSortFields[] = {"operation_time"};
// These are the accepted sort_type values for the change log listing; an empty SortType skips the
// check.
inline constexpr std::string_view changelogSortTypes[] = {"DESC", "ASC"};

// BuildListChangelogQuery requires start_date and end_date to be set together, and a non-empty
// activity_type must come from changelogActivityTypes.
struct ChangelogFilter {
  std::string start_date, end_date, activity_type;
};
// Each empty field is left out of the JSON, so a filter with only activity_type set writes just
// that key.
QZ_JSON_OMITEMPTY(ChangelogFilter, start_date, end_date, activity_type)

struct ListChangelogRequest {
  // Capitalized request fields are not tied to a JSON macro; the request's Build...Query function
  // copies them into query keys one by one.
  std::string BcID;
  // When the filter is unset, the date and activity_type checks are skipped entirely.
  std::optional<ChangelogFilter> Filtering;
  std::string Lang, SortField, SortType;
  // Both default to 0, which checkPageUpTo50 accepts and which leaves the key out. PageSize may
  // not exceed 50.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// One decoded change log row. Every field is read as text, including time.
struct ChangelogEntry {
  std::string time, activity_type, operator_id, activity_log;
};
QZ_JSON(ChangelogEntry, time, activity_type, operator_id, activity_log)

struct ListChangelogResponse {
  std::vector<ChangelogEntry> changelog_list;
  // This may be empty after decoding, so test it before reading.
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListChangelogResponse, changelog_list, page_info)

Result<core::Query> BuildListChangelogQuery(const ListChangelogRequest& req);
Result<core::Answer<ListChangelogResponse>> ListChangelog(const core::Client& c, const ListChangelogRequest& req);

// Unlike ChangelogFilter, this filter has only a date range with no activity type. Empty dates are
// left out of the JSON.
struct AccountBudgetChangelogFilter {
  std::string start_date, end_date;
};
QZ_JSON_OMITEMPTY(AccountBudgetChangelogFilter, start_date, end_date)

struct AccountBudgetChangelogGetRequest {
  std::string BcID, AdvertiserID;
  std::optional<AccountBudgetChangelogFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// One budget change. The amount before and after each come with their own mode string; currency
// and operator are shared by both.
struct AccountBudgetChangelogEntry {
  std::string operation_time, activity_type;
  double previous_budget = 0;
  std::string previous_budget_mode;
  double current_budget = 0;
  std::string current_budget_mode, currency, operator_id, operator_name;
};
QZ_JSON(AccountBudgetChangelogEntry, operation_time, activity_type, previous_budget, previous_budget_mode,
        current_budget, current_budget_mode, currency, operator_id, operator_name)

struct AccountBudgetChangelogGetResponse {
  std::vector<AccountBudgetChangelogEntry> changelog_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(AccountBudgetChangelogGetResponse, changelog_list, page_info)

Result<core::Query> BuildAccountBudgetChangelogQuery(const AccountBudgetChangelogGetRequest& req);
Result<core::Answer<AccountBudgetChangelogGetResponse>> GetAccountBudgetChangelog(
    const core::Client& c, const AccountBudgetChangelogGetRequest& req);

// Sent as a JSON body. advertiser_id is always written, while every other key is dropped when
// empty, so a bare request carries only the advertiser.
struct CreateChangelogTaskRequest {
  std::string advertiser_id, start_time, end_time, timezone, module;
  std::vector<std::string> object_ids;
  std::string object_type;
  // An empty vector drops its key altogether rather than sending an empty array.
  std::vector<std::string> operation_types, order_fields;

  Status Validate() const;  // "advertiser_id is required"
};
QZ_JSON_FIELDS(CreateChangelogTaskRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("start_time", start_time, json::kOmitEmpty),
               QZ_JSON_KEY("end_time", end_time, json::kOmitEmpty),
               QZ_JSON_KEY("timezone", timezone, json::kOmitEmpty), QZ_JSON_KEY("module", module, json::kOmitEmpty),
               QZ_JSON_KEY("object_ids", object_ids, json::kOmitEmpty),
               QZ_JSON_KEY("object_type", object_type, json::kOmitEmpty),
               QZ_JSON_KEY("operation_types", operation_types, json::kOmitEmpty),
               QZ_JSON_KEY("order_fields", order_fields, json::kOmitEmpty))

struct CreateChangelogTaskResponse {
  // This id is passed as TaskID to CheckChangelogTask and DownloadChangelogTask.
  std::string task_id;
};
QZ_JSON(CreateChangelogTaskResponse, task_id)

Result<core::Answer<CreateChangelogTaskResponse>> CreateChangelogTask(const core::Client& c,
                                                                      const CreateChangelogTaskRequest& req);

// Check and download share one struct through the aliases below, so both run through
// BuildChangelogTaskQuery with the same required ids.
struct ChangelogTaskRequest {
  std::string AdvertiserID, TaskID;
};
using CheckChangelogTaskRequest = ChangelogTaskRequest;
using DownloadChangelogTaskRequest = ChangelogTaskRequest;

struct CheckChangelogTaskResponse {
  std::string status;
};
QZ_JSON(CheckChangelogTaskResponse, status)

struct DownloadChangelogTaskResponse {
  // changelog holds the export content as a single string next to the task status.
  std::string status, changelog;
};
QZ_JSON(DownloadChangelogTaskResponse, status, changelog)

// "advertiser_id is required", then "task_id is required"; the query holds both.
Result<core::Query> BuildChangelogTaskQuery(const ChangelogTaskRequest& req);
Result<core::Answer<CheckChangelogTaskResponse>> CheckChangelogTask(const core::Client& c,
                                                                    const CheckChangelogTaskRequest& req);
Result<core::Answer<DownloadChangelogTaskResponse>> DownloadChangelogTask(const core::Client& c,
                                                                          const DownloadChangelogTaskRequest& req);

// ---- billing groups -------------------------------------------------------------------------

struct BillingGroupCreateRequest {
  // The bc_id, billing_group_name and advertiser_ids keys lack kOmitEmpty and so are always
  // written. Validate rejects empty values for them before the request is posted.
  std::string bc_id, billing_group_name;
  std::vector<std::string> advertiser_ids, billing_group_emails;
  // Using optional lets is_primary be left unset as distinct from false.
  std::optional<bool> is_primary;
  std::string billing_group_type;

  Status Validate() const;
};
QZ_JSON_FIELDS(BillingGroupCreateRequest, QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("billing_group_name", billing_group_name), QZ_JSON_KEY("advertiser_ids", advertiser_ids),
               QZ_JSON_KEY("billing_group_emails", billing_group_emails, json::kOmitEmpty),
               QZ_JSON_KEY("is_primary", is_primary, json::kOmitEmpty),
               QZ_JSON_KEY("billing_group_type", billing_group_type, json::kOmitEmpty))

struct BillingGroupCreateResponse {
  // The id of the new group. It is the billing_group_id taken by the update, get and advertiser
  // list calls.
  std::string billing_group_id;
};
QZ_JSON(BillingGroupCreateResponse, billing_group_id)

Result<core::Answer<BillingGroupCreateResponse>> CreateBillingGroup(const core::Client& c,
                                                                    const BillingGroupCreateRequest& req);

struct BillingGroupUpdateRequest {
  // Only bc_id and billing_group_id are checked by Validate and always written. The name and email
  // fields are dropped when empty, so only filled fields are sent.
  std::string bc_id, billing_group_id, new_billing_group_name;
  // Advertisers are added and removed through two separate lists that can go in one request; each
  // list is left out when empty.
  std::vector<std::string> new_billing_group_emails, add_advertiser_ids, delete_advertiser_ids;
  std::optional<bool> is_primary;

  Status Validate() const;
};
QZ_JSON_FIELDS(BillingGroupUpdateRequest, QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("billing_group_id", billing_group_id),
               QZ_JSON_KEY("new_billing_group_name", new_billing_group_name, json::kOmitEmpty),
               QZ_JSON_KEY("new_billing_group_emails", new_billing_group_emails, json::kOmitEmpty),
               QZ_JSON_KEY("add_advertiser_ids", add_advertiser_ids, json::kOmitEmpty),
               QZ_JSON_KEY("delete_advertiser_ids", delete_advertiser_ids, json::kOmitEmpty),
               QZ_JSON_KEY("is_primary", is_primary, json::kOmitEmpty))

// The answer is not decoded: its raw `data` is the result.
Result<core::Data> UpdateBillingGroup(const core::Client& c, const BillingGroupUpdateRequest& req);

struct BillingGroupGetFilter {
  // Every filter field is text and is left out of the JSON when empty.
  std::string status, invoice_group_by, billed_to_type, billing_group_id, billing_group_name, billing_group_type;
};
QZ_JSON_OMITEMPTY(BillingGroupGetFilter, status, invoice_group_by, billed_to_type, billing_group_id,
                  billing_group_name, billing_group_type)

struct BillingGroupGetRequest {
  std::string BcID;
  std::optional<BillingGroupGetFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct BillingGroupAdvertiser {
  std::string advertiser_id, advertiser_name;
};
QZ_JSON(BillingGroupAdvertiser, advertiser_id, advertiser_name)

struct BillingGroupItem {
  std::string status, billing_group_id, billing_group_name, invoice_object_name;
  // A plain bool that defaults to false when the answer does not set it.
  bool is_primary = false;
  std::vector<BillingGroupAdvertiser> advertisers;
  std::vector<std::string> billing_group_emails;
  std::string invoice_group_by, billed_to_type, billing_group_type;
};
QZ_JSON(BillingGroupItem, status, billing_group_id, billing_group_name, invoice_object_name, is_primary, advertisers,
        billing_group_emails, invoice_group_by, billed_to_type, billing_group_type)

struct BillingGroupGetResponse {
  // The groups come back under the key list, with paging in page_info.
  std::vector<BillingGroupItem> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(BillingGroupGetResponse, list, page_info)

Result<core::Query> BuildBillingGroupGetQuery(const BillingGroupGetRequest& req);
Result<core::Answer<BillingGroupGetResponse>> GetBillingGroup(const core::Client& c, const BillingGroupGetRequest& req);

struct BillingGroupAdvertiserListRequest {
  // Both ids are required by BuildBillingGroupAdvertiserListQuery, with bc_id checked first.
  std::string BcID, BillingGroupID;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct BillingGroupAdvertiserListItem {
  // Unlike BillingGroupAdvertiser, an entry here holds only the id, with no name.
  std::string advertiser_id;
};
QZ_JSON(BillingGroupAdvertiserListItem, advertiser_id)

struct BillingGroupAdvertiserListResponse {
  std::vector<BillingGroupAdvertiserListItem> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(BillingGroupAdvertiserListResponse, list, page_info)

Result<core::Query> BuildBillingGroupAdvertiserListQuery(const BillingGroupAdvertiserListRequest& req);
Result<core::Answer<BillingGroupAdvertiserListResponse>> ListBillingGroupAdvertisers(
    const core::Client& c, const BillingGroupAdvertiserListRequest& req);

// ---- invoices -------------------------------------------------------------------------------

inline constexpr std::string_view kInvoiceDownloadPath = "/bc/invoice/download/";

struct InvoiceGetRequest {
  // These are query fields for the invoice listing. Invoice types and pay statuses are lists, and
  // the time range is two strings.
  std::string BcID, InvoiceID, InvoiceTitle;
  std::vector<std::string> InvoiceTypes, PayStatuses;
  std::string StartTime, EndTime;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct InvoiceLink {
  std::string invoice_id, serial_number;
};
QZ_JSON(InvoiceLink, invoice_id, serial_number)

struct Invoice {
  std::string invoice_id, serial_number;
  json::FlexID subject_id;  // a number, or a text holding one
  std::string send_date, currency_code, status, due_date, invoice_type;
  std::vector<std::string> entity_serials;
  // Related invoices on each side are given as id and serial number pairs.
  std::vector<InvoiceLink> negative_invoice_ids, positive_invoice_ids;
  std::string billing_group_id, account_name, invoice_title, country_code, address;
  std::vector<std::string> emails;
  std::string tax_id1, tax_id2;
  // Amounts are doubles. Tax is split over two typed slots, each with its own rate and amount.
  double amount = 0, amount_excluding_tax = 0, total_tax_amount = 0;
  std::string tax_type1;
  double tax_rate1 = 0, tax_amount1 = 0;
  std::string tax_type2;
  double tax_rate2 = 0, tax_amount2 = 0;
  std::string pay_status, overdue_status;
  // The unpaid remainder, reported next to pay_status and overdue_status.
  double unpaid_amount = 0;
};
QZ_JSON(Invoice, invoice_id, serial_number, subject_id, send_date, currency_code, status, due_date, invoice_type,
        entity_serials, negative_invoice_ids, positive_invoice_ids, billing_group_id, account_name, invoice_title,
        country_code, address, emails, tax_id1, tax_id2, amount, amount_excluding_tax, total_tax_amount, tax_type1,
        tax_rate1, tax_amount1, tax_type2, tax_rate2, tax_amount2, pay_status, overdue_status, unpaid_amount)

struct InvoiceGetResponse {
  std::vector<Invoice> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(InvoiceGetResponse, list, page_info)

Result<core::Query> BuildInvoiceGetQuery(const InvoiceGetRequest& req);
Result<core::Answer<InvoiceGetResponse>> GetInvoice(const core::Client& c, const InvoiceGetRequest& req);

struct InvoiceUnpaidGetRequest {
  // These are the only two query fields of the unpaid total lookup.
  std::string BcID, InvoiceType;
};

struct InvoiceUnpaidResult {
  std::string currency_code;
  double amount = 0;
};
QZ_JSON(InvoiceUnpaidResult, currency_code, amount)

struct InvoiceUnpaidGetResponse {
  // This stays empty when the answer carries no result object, so test it before reading.
  std::optional<InvoiceUnpaidResult> result;
};
QZ_JSON(InvoiceUnpaidGetResponse, result)

Result<core::Answer<InvoiceUnpaidGetResponse>> GetInvoiceUnpaid(const core::Client& c,
                                                                const InvoiceUnpaidGetRequest& req);

struct InvoiceDownloadRequest {
  // The Business Center and the invoice to fetch; DownloadInvoice may write the answer to the file
  // named by out.
  std::string BcID, InvoiceID;
};

// The answer is the file itself (any content type without "application/json", status
// 200-299) or the platform's envelope: a non-zero code is the API error, a code-0 answer is
// refused ("unexpected JSON success envelope from /bc/invoice/download/").
// A file answer streams into `out` when that names a file (download::Get).
Result<download::Downloaded> DownloadInvoice(const core::Client& c, const InvoiceDownloadRequest& req,
                                             const std::string& out = "");

// ---- invoice tasks --------------------------------------------------------------------------

struct CreateInvoiceTaskFilter {
  // Filter for an invoice download task. Each field is left out of the JSON when empty.
  std::string invoice_title, serial_number, billing_group_id;
  std::vector<std::string> pay_statuses;
  std::string start_time, end_time, campaign_id;
};
QZ_JSON_OMITEMPTY(CreateInvoiceTaskFilter, invoice_title, serial_number, billing_group_id, pay_statuses, start_time,
                  end_time, campaign_id)

struct CreateInvoiceTaskRequest {
  // bc_id and download_type are always written; invoice_id and filtering are written only when
  // set.
  std::string bc_id, download_type, invoice_id;
  std::optional<CreateInvoiceTaskFilter> filtering;

  Status Validate() const;
};
QZ_JSON_FIELDS(CreateInvoiceTaskRequest, QZ_JSON_KEY("bc_id", bc_id), QZ_JSON_KEY("download_type", download_type),
               QZ_JSON_KEY("invoice_id", invoice_id, json::kOmitEmpty),
               QZ_JSON_KEY("filtering", filtering, json::kOmitEmpty))

struct CreateInvoiceTaskResponse {
  // This id is the TaskID that GetInvoiceTask takes.
  std::string task_id;
};
QZ_JSON(CreateInvoiceTaskResponse, task_id)

Result<core::Answer<CreateInvoiceTaskResponse>> CreateInvoiceTask(const core::Client& c,
                                                                  const CreateInvoiceTaskRequest& req);

struct GetInvoiceTaskRequest {
  std::string BcID, TaskID;
};
struct GetInvoiceTaskResponse {
  // download_url, status and error_msg are all decoded as text.
  std::string download_url, status, error_msg;
};
QZ_JSON(GetInvoiceTaskResponse, download_url, status, error_msg)

Result<core::Answer<GetInvoiceTaskResponse>> GetInvoiceTask(const core::Client& c, const GetInvoiceTaskRequest& req);

struct ListInvoiceTaskRequest {
  // Only the Business Center and paging go into this query.
  std::string BcID;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
struct InvoiceTask {
  std::string bc_id, task_id, status, create_time, update_time, download_url, download_type;
};
QZ_JSON(InvoiceTask, bc_id, task_id, status, create_time, update_time, download_url, download_type)

struct ListInvoiceTaskResponse {
  std::vector<InvoiceTask> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListInvoiceTaskResponse, list, page_info)

Result<core::Query> BuildInvoiceTaskListQuery(const ListInvoiceTaskRequest& req);
Result<core::Answer<ListInvoiceTaskResponse>> ListInvoiceTask(const core::Client& c, const ListInvoiceTaskRequest& req);

// ---- payment portfolios ---------------------------------------------------------------------

inline constexpr std::string_view paymentPortfolioTypes[] = {"SHARED", "NON_SHARED"};
// A narrower list than paymentPortfolioTypes: only SHARED is listed here.
inline constexpr std::string_view paymentPortfolioCreateTypes[] = {"SHARED"};

struct PaymentPortfolioFilter {
  std::vector<std::string> payment_portfolio_ids;
  std::string payment_portfolio_type;
  // Using optional lets bc_related be left unset as distinct from false.
  std::optional<bool> bc_related;
};
QZ_JSON_OMITEMPTY(PaymentPortfolioFilter, payment_portfolio_ids, payment_portfolio_type, bc_related)

struct GetPaymentPortfoliosRequest {
  std::string BcID;
  std::optional<PaymentPortfolioFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct CashBalance {
  std::string currency;
  double amount = 0;
};
QZ_JSON(CashBalance, currency, amount)

struct CreditLineAllocation {
  double allocated_amount = 0, used_amount = 0, available_amount = 0, min_allocation_percentage = 0;
};
QZ_JSON(CreditLineAllocation, allocated_amount, used_amount, available_amount, min_allocation_percentage)

struct PaymentPortfolio {
  std::string payment_portfolio_id, payment_portfolio_name, payment_portfolio_type;
  // Both counts are held as json::Int rather than int64_t.
  json::Int linked_advertiser_account_count;
  json::Int user_count;
  std::vector<CashBalance> cash_balance_list;
  std::optional<CreditLineAllocation> credit_line_allocation;
};
QZ_JSON(PaymentPortfolio, payment_portfolio_id, payment_portfolio_name, payment_portfolio_type,
        linked_advertiser_account_count, user_count, cash_balance_list, credit_line_allocation)

struct GetPaymentPortfoliosResponse {
  std::vector<PaymentPortfolio> payment_portfolio_list;
  // Both spellings of the list are decoded; read them through Items rather than directly.
  std::vector<PaymentPortfolio> payment_portfolios;
  std::optional<PageInfo> page_info;

  // The answer names its list either way; the first spelling wins when both are filled.
  const std::vector<PaymentPortfolio>& Items() const {
    // For example, if payment_portfolio_list has 2 entries and payment_portfolios has 3, the 2 are
    // returned. If payment_portfolio_list is empty, payment_portfolios is returned, and it may be
    // empty too.
    return payment_portfolio_list.empty() ? payment_portfolios : payment_portfolio_list;
  }
};
QZ_JSON(GetPaymentPortfoliosResponse, payment_portfolio_list, payment_portfolios, page_info)

Result<core::Query> BuildPaymentPortfolioQuery(const GetPaymentPortfoliosRequest& req);
Result<core::Answer<GetPaymentPortfoliosResponse>> GetPaymentPortfolios(const core::Client& c,
                                                                        const GetPaymentPortfoliosRequest& req);

struct CreatePaymentPortfolioRequest {
  std::string payment_portfolio_name;
  std::vector<std::string> advertiser_ids;
  // payment_portfolio_type is dropped when empty, while the name and the id list are always
  // written.
  std::string payment_portfolio_type;

  Status Validate() const;
};
QZ_JSON_FIELDS(CreatePaymentPortfolioRequest, QZ_JSON_KEY("payment_portfolio_name", payment_portfolio_name),
               QZ_JSON_KEY("advertiser_ids", advertiser_ids),
               QZ_JSON_KEY("payment_portfolio_type", payment_portfolio_type, json::kOmitEmpty))

struct CreatePaymentPortfolioResponse {
  std::string payment_portfolio_id, payment_portfolio_name, payment_portfolio_type;
};
QZ_JSON(CreatePaymentPortfolioResponse, payment_portfolio_id, payment_portfolio_name, payment_portfolio_type)

Result<core::Answer<CreatePaymentPortfolioResponse>> CreatePaymentPortfolio(const core::Client& c,
                                                                            const CreatePaymentPortfolioRequest& req);

struct AttachPaymentPortfolioRequest {
  std::string payment_portfolio_id;
  // This uses plain QZ_JSON, so both keys are always written, even when empty.
  std::vector<std::string> advertiser_ids;

  Status Validate() const;
};
QZ_JSON(AttachPaymentPortfolioRequest, payment_portfolio_id, advertiser_ids)

// The answer is not decoded: its raw `data` is the result.
Result<core::Data> AttachPaymentPortfolioAdvertisers(const core::Client& c, const AttachPaymentPortfolioRequest& req);

// "advertiser_ids is required (at least 1)", "advertiser_ids max is 20, got %d",
// "advertiser_ids[%d] is empty": the id list of portfolio create and attach.
Status checkPortfolioAdvertiserIDs(const std::vector<std::string>& ids);

struct PortfolioPageRequest {
  // This struct is shared by the advertiser and user listings through the aliases below.
  // BuildPortfolioPageQuery requires the portfolio id.
  std::string PaymentPortfolioID;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
using ListPortfolioAdvertisersRequest = PortfolioPageRequest;
using ListPortfolioUsersRequest = PortfolioPageRequest;

struct PortfolioAdvertiser {
  std::string advertiser_id, advertiser_name;
};
QZ_JSON(PortfolioAdvertiser, advertiser_id, advertiser_name)

struct ListPortfolioAdvertisersResponse {
  std::vector<PortfolioAdvertiser> advertiser_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListPortfolioAdvertisersResponse, advertiser_list, page_info)

struct PortfolioUser {
  std::string user_id, user_name;
};
QZ_JSON(PortfolioUser, user_id, user_name)

struct ListPortfolioUsersResponse {
  // The users list sits under the key users, while the advertiser listing uses advertiser_list.
  std::vector<PortfolioUser> users;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListPortfolioUsersResponse, users, page_info)

// "payment_portfolio_id is required", then the page checks; the query of both lists.
Result<core::Query> BuildPortfolioPageQuery(const PortfolioPageRequest& req);
Result<core::Answer<ListPortfolioAdvertisersResponse>> ListPortfolioAdvertisers(
    const core::Client& c, const ListPortfolioAdvertisersRequest& req);
Result<core::Answer<ListPortfolioUsersResponse>> ListPortfolioUsers(const core::Client& c,
                                                                    const ListPortfolioUsersRequest& req);

struct CreditLineAllocationDetail {
  std::string payment_portfolio_id;
  double allocation_percentage = 0;  // a fraction: 0.5 is half
};
QZ_JSON(CreditLineAllocationDetail, payment_portfolio_id, allocation_percentage)

struct UpdateCreditLineRequest {
  // Each entry pairs one portfolio id with its share of the credit line.
  std::vector<CreditLineAllocationDetail> allocation_details;

  Status Validate() const;
};
QZ_JSON(UpdateCreditLineRequest, allocation_details)

// The answer is not decoded: its raw `data` is the result.
Result<core::Data> UpdateCreditLine(const core::Client& c, const UpdateCreditLineRequest& req);

// ---- balance and costs ----------------------------------------------------------------------

struct GetBcBalanceRequest {
  // These are the query fields of the balance lookup.
  std::string BcID, PaymentPortfolioID;
};

struct BcBalance {
  std::string bc_id, currency;
  // Every balance is a double, and one currency field covers them all.
  double account_balance = 0, valid_account_balance = 0, frozen_balance = 0, tax = 0, cash_balance = 0,
         valid_cash_balance = 0, grant_balance = 0, valid_grant_balance = 0;
  std::string payment_portfolio_type;
};
QZ_JSON(BcBalance, bc_id, currency, account_balance, valid_account_balance, frozen_balance, tax, cash_balance,
        valid_cash_balance, grant_balance, valid_grant_balance, payment_portfolio_type)

Result<core::Query> BuildBcBalanceQuery(const GetBcBalanceRequest& req);
Result<core::Answer<BcBalance>> GetBcBalance(const core::Client& c, const GetBcBalanceRequest& req);

struct CostFilter {
  // A keyword and a date range. BuildBcCostQuery requires both dates or neither; empty fields are
  // left out of the JSON.
  std::string keyword, start_date, end_date;
};
QZ_JSON_OMITEMPTY(CostFilter, keyword, start_date, end_date)

struct GetBcCostRequest {
  std::string BcID;
  std::optional<CostFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct AdvertiserCost {
  std::string advertiser_id, advertiser_name;
  // Each advertiser's cost is split into cash, grant and tax amounts in its own currency.
  double amount = 0, cash_amount = 0, grant_amount = 0, tax_amount = 0;
  std::string currency;
};
QZ_JSON(AdvertiserCost, advertiser_id, advertiser_name, amount, cash_amount, grant_amount, tax_amount, currency)

struct BcCostSummary {
  double amount = 0, cash_amount = 0, grant_amount = 0, tax_amount = 0;
  std::string currency;
};
QZ_JSON(BcCostSummary, amount, cash_amount, grant_amount, tax_amount, currency)

struct GetBcCostResponse {
  std::vector<AdvertiserCost> cost_list;
  // Holds the Business Center total; it may be empty after decoding.
  std::optional<BcCostSummary> transaction_summary;
  std::optional<PageInfo> page_info;
};
QZ_JSON(GetBcCostResponse, cost_list, transaction_summary, page_info)

Result<core::Query> BuildBcCostQuery(const GetBcCostRequest& req);
Result<core::Answer<GetBcCostResponse>> GetBcCost(const core::Client& c, const GetBcCostRequest& req);

// ---- transactions ---------------------------------------------------------------------------

inline constexpr std::string_view transactionLevels[] = {"BC", "ADVERTISER", "PAYMENT_PORTFOLIO"};
// The accepted transaction type strings, thirteen in all.
inline constexpr std::string_view transactionTypes[] = {
    "BILL_PAYMENT",      "ADD_BALANCE",       "CANCELLATION",           "PROMOTION_ISSUED",
    "PROMOTION_EXPIRED", "INCREASE_BALANCE",  "DECREASE_BALANCE",       "CARD_VERIFICATION",
    "CARD_VERIFICATION_REFUND", "ORDER_CREATION_PAYMENT", "ORDER_EDIT_PAYMENT", "RETURN_OF_REMAINING_BUDGET",
    "REFUND"};
// Value lists for account ownership, billing type and summary funds type, kept next to the
// transaction level list above.
inline constexpr std::string_view ownerOfAccountEnums[] = {"OWNED_BY_CURRENT_BUSINESS_CENTER",
                                                           "SHARED_BY_OTHER_BUSINESS_CENTER"};
inline constexpr std::string_view billingTypes[] = {"CASH", "CREDIT"};
inline constexpr std::string_view summaryFundsTypes[] = {"FUNDS_TYPE_CASH", "FUNDS_TYPE_GRANT"};

struct TransactionFilter {
  // Most filters are lists; the account name and time range are single strings. Empty fields are
  // left out of the JSON.
  std::vector<std::string> transaction_types, owner_of_account, account_ids;
  std::string account_name, start_time, end_time;
  std::vector<std::string> billing_types;
};
QZ_JSON_OMITEMPTY(TransactionFilter, transaction_types, owner_of_account, account_ids, account_name, start_time,
                  end_time, billing_types)

struct ListTransactionRequest {
  // TransactionLevel goes in the query next to BcID; transactionLevels lists BC, ADVERTISER and
  // PAYMENT_PORTFOLIO.
  std::string BcID, TransactionLevel;
  std::optional<TransactionFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct Transaction {
  std::string transaction_id, bc_id, bc_name, account_id, account_name;
  double amount = 0, subtotal = 0, tax_amount = 0;
  std::string currency, amount_type, transaction_type, billing_type, timezone, create_time;
  // The answer may name the paying side as a portfolio or as a payment account; the accessors
  // below pick between the two.
  std::string invoice_id, serial_number, payment_portfolio_id, payment_portfolio_name, payment_account_id,
      payment_account_name;

  // The portfolio field wins when it is set. For example, with payment_portfolio_id "" and
  // payment_account_id "P1", the result is "P1".
  const std::string& PortfolioID() const { return payment_portfolio_id.empty() ? payment_account_id : payment_portfolio_id; }
  const std::string& PortfolioName() const {
    return payment_portfolio_name.empty() ? payment_account_name : payment_portfolio_name;
  }
};
QZ_JSON(Transaction, transaction_id, bc_id, bc_name, account_id, account_name, amount, subtotal, tax_amount, currency,
        amount_type, transaction_type, billing_type, timezone, create_time, invoice_id, serial_number,
        payment_portfolio_id, payment_portfolio_name, payment_account_id, payment_account_name)

struct ListTransactionResponse {
  std::vector<Transaction> transaction_list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListTransactionResponse, transaction_list, page_info)

Result<core::Query> BuildListTransactionQuery(const ListTransactionRequest& req);
Result<core::Answer<ListTransactionResponse>> ListTransactions(const core::Client& c, const ListTransactionRequest& req);

struct BcTransactionSummaryFilter {
  // funds_type is a list; summaryFundsTypes lists FUNDS_TYPE_CASH and FUNDS_TYPE_GRANT.
  std::vector<std::string> funds_type;
  std::string start_date, end_date;
};
QZ_JSON_OMITEMPTY(BcTransactionSummaryFilter, funds_type, start_date, end_date)

struct GetBcTransactionSummaryRequest {
  std::string BcID;
  std::optional<BcTransactionSummaryFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct BcTransactionSummaryEntry {
  std::string date;
  double amount = 0;
  std::string timezone, currency, funds_type, invoice_id, invoice_serial_number;
};
QZ_JSON(BcTransactionSummaryEntry, date, amount, timezone, currency, funds_type, invoice_id, invoice_serial_number)

struct BcTransactionTotal {
  // The charged and paid totals, in a single currency.
  double amount_charged = 0, amount_paid = 0;
  std::string currency;
};
QZ_JSON(BcTransactionTotal, amount_charged, amount_paid, currency)

struct GetBcTransactionSummaryResponse {
  std::vector<BcTransactionSummaryEntry> list;
  std::optional<BcTransactionTotal> transaction_summary;
  std::optional<PageInfo> page_info;
};
QZ_JSON(GetBcTransactionSummaryResponse, list, transaction_summary, page_info)

Result<core::Query> BuildBcTransactionSummaryQuery(const GetBcTransactionSummaryRequest& req);
Result<core::Answer<GetBcTransactionSummaryResponse>> GetBcTransactionSummary(
    const core::Client& c, const GetBcTransactionSummaryRequest& req);

// ---- fund transfers -------------------------------------------------------------------------

struct TransferAmountInfo {
  // Optional amounts let each one be left unset as distinct from 0.
  std::optional<double> cash_amount, grant_amount, credit_amount;
};
QZ_JSON_OMITEMPTY(TransferAmountInfo, cash_amount, grant_amount, credit_amount)

struct TransferRequest {
  std::string bc_id, transfer_level, advertiser_id, payment_portfolio_id, transfer_type;
  std::optional<TransferAmountInfo> amount_info;
  // The amounts can go nested in amount_info, which also carries credit_amount, or as top-level
  // cash_amount and grant_amount. The top-level form has no credit field.
  std::optional<double> cash_amount, grant_amount;
  // request_id is left out of the JSON when empty.
  std::string request_id;

  Status Validate() const;  // "bc_id is required", "transfer_type is required"
};
// Only bc_id and transfer_type lack kOmitEmpty and are always written; they are also the two
// fields Validate requires.
QZ_JSON_FIELDS(TransferRequest, QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("transfer_level", transfer_level, json::kOmitEmpty),
               QZ_JSON_KEY("advertiser_id", advertiser_id, json::kOmitEmpty),
               QZ_JSON_KEY("payment_portfolio_id", payment_portfolio_id, json::kOmitEmpty),
               QZ_JSON_KEY("transfer_type", transfer_type), QZ_JSON_KEY("amount_info", amount_info, json::kOmitEmpty),
               QZ_JSON_KEY("cash_amount", cash_amount, json::kOmitEmpty),
               QZ_JSON_KEY("grant_amount", grant_amount, json::kOmitEmpty),
               QZ_JSON_KEY("request_id", request_id, json::kOmitEmpty))

struct TransferParty {
  std::string account_type, account_id;
};
QZ_JSON(TransferParty, account_type, account_id)

struct TransactionInfo {
  std::string transaction_id, transaction_type;
  // Either side of the move may be absent after decoding, so test each before reading.
  std::optional<TransferParty> payee_account, remitter_account;
};
QZ_JSON(TransactionInfo, transaction_id, transaction_type, payee_account, remitter_account)

struct TransferResponse {
  std::string bc_id, advertiser_id;
  // One entry for each transaction the transfer produced.
  std::vector<TransactionInfo> transaction_infos;
};
QZ_JSON(TransferResponse, bc_id, advertiser_id, transaction_infos)

Result<core::Answer<TransferResponse>> Transfer(const core::Client& c, const TransferRequest& req);

}  // namespace qz::api::bc
