/*
 * Lists a Business Center's transactions at the BC, advertiser or payment-portfolio level. call
 * splits the flags in two. The level and paging values go straight into ListTransactionRequest.
 * The seven filter flags are collected into a TransactionFilter, which is attached only when at
 * least one of them is set. ListTransactions sends the request, and human prints one line per
 * transaction, adding account, portfolio and invoice parts only when they are present.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace transaction_list {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// An unset flag is forwarded as an empty level; the ADVERTISER default named in the usage is not
// filled in here.
constexpr cli::Flag kLevel{.name = "transaction-level", .usage = "BC / ADVERTISER (default) / PAYMENT_PORTFOLIO"};
constexpr cli::Flag kTypes{.name = "transaction-types", .kind = FlagKind::StringSlice, .usage = "Filter: transaction types (see help)"};
constexpr cli::Flag kOwner{.name = "owner-of-account", .kind = FlagKind::StringSlice, .usage = "Filter: OWNED_BY_CURRENT_BUSINESS_CENTER / SHARED_BY_OTHER_BUSINESS_CENTER"};
// The limit of 100 IDs in the usage is not enforced in this file.
constexpr cli::Flag kAccountIDs{.name = "account-ids", .kind = FlagKind::StringSlice, .usage = "Filter: ad account IDs (at most 100)"};
constexpr cli::Flag kAccountName{.name = "account-name", .usage = "Filter: part of the ad account's name"};
// Pairing with --end-time is not checked here; each time is copied into the filter on its own.
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "YYYY-MM-DD HH:MM:SS (paired with --end-time)"};
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "YYYY-MM-DD HH:MM:SS (paired with --start-time)"};
constexpr cli::Flag kBillingTypes{.name = "billing-types", .kind = FlagKind::StringSlice, .usage = "Filter: CASH / CREDIT"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID,      &kLevel,   &kTypes,        &kOwner, &kAccountIDs, &kAccountName,
                                       &kStartTime, &kEndTime, &kBillingTypes, &kPage,  &kPageSize};

constexpr std::string_view kLong = R"(List the transactions of a Business Center at one of three levels.

Levels (--transaction-level):
  BC                  the Business Center wallet's inflows and outflows
  ADVERTISER          transactions of the ad accounts under the Business Center (default)
  PAYMENT_PORTFOLIO   payment portfolio transactions (a feature the platform enables per customer)

Required:
  --bc-id               Business Center ID

Optional filters (sent as the JSON 'filtering' query value):
  --transaction-types   BILL_PAYMENT, ADD_BALANCE, CANCELLATION, PROMOTION_ISSUED,
                        PROMOTION_EXPIRED, INCREASE_BALANCE, DECREASE_BALANCE, CARD_VERIFICATION,
                        CARD_VERIFICATION_REFUND, ORDER_CREATION_PAYMENT, ORDER_EDIT_PAYMENT,
                        RETURN_OF_REMAINING_BUDGET, REFUND
  --owner-of-account    OWNED_BY_CURRENT_BUSINESS_CENTER, SHARED_BY_OTHER_BUSINESS_CENTER (ADVERTISER
                        level only; the platform refuses the shared filter for a Business Center
                        with more than 200 shared accounts)
  --account-ids         Ad account IDs, at most 100 (ADVERTISER level)
  --account-name        Part of the ad account's name (ADVERTISER level)
  --start-time          YYYY-MM-DD HH:MM:SS; give --start-time and --end-time as a pair. Without a
  --end-time            window the platform returns the last 90 days; at most 365 days.
  --billing-types       CASH, CREDIT
  --page                Page number (default 1)
  --page-size           Page size 1-50 (default 10)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.
Which endpoint to use: this list for single transactions; 'qzcli bc transaction summary' for
totals by date, funds type and invoice; 'qzcli advertiser transaction list' for one ad account's
transactions by transfer type.

Example:
  qzcli bc transaction list --bc-id=7000000000000000001 --transaction-types=ADD_BALANCE,REFUND --billing-types=CASH)";

Result<core::Answer<api::bc::ListTransactionResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::ListTransactionRequest req{.BcID = ctx.str(kBcID),
                                      .TransactionLevel = ctx.str(kLevel),
                                      .Page = ctx.integer(kPage),
                                      .PageSize = ctx.integer(kPageSize)};
  // Building the filter first lets the emptiness test below read the parsed values instead of
  // querying ctx a second time.
  api::bc::TransactionFilter filter{.transaction_types = ctx.list(kTypes),
                                    .owner_of_account = ctx.list(kOwner),
                                    .account_ids = ctx.list(kAccountIDs),
                                    .account_name = ctx.str(kAccountName),
                                    .start_time = ctx.str(kStartTime),
                                    .end_time = ctx.str(kEndTime),
                                    .billing_types = ctx.list(kBillingTypes)};
  // req.Filtering stays unset when every filter field is empty, as in a call with only --bc-id.
  // Any single field, such as --billing-types=CASH, attaches the whole filter with the other
  // fields left empty.
  if (!filter.transaction_types.empty() || !filter.owner_of_account.empty() || !filter.account_ids.empty() ||
      !filter.account_name.empty() || !filter.start_time.empty() || !filter.end_time.empty() ||
      !filter.billing_types.empty())
    req.Filtering = std::move(filter);
  return api::bc::ListTransactions(s.client, req);
}

Status human(const api::bc::ListTransactionResponse& resp) {
  return output::PrintList(
      resp.transaction_list, "no transactions in the requested window", output::Page(resp.page_info),
      [&](const auto& t) {
        // The sign comes from amount_type, not from the number. NEGATIVE gives "-", POSITIVE gives
        // "+", and any other value gives no sign, so an amount of 12.5 marked NEGATIVE prints as
        // "-12.50".
        std::string_view sign = t.amount_type == "NEGATIVE" ? "-" : t.amount_type == "POSITIVE" ? "+" : "";
        // %-26s left-aligns the transaction type in 26 columns so the amounts line up; a longer
        // type pushes the rest of that line to the right.
        std::string line = gofmt::sprintf("%s  %-26s  %s%.2f %s  %s/%s", t.create_time, t.transaction_type, sign,
                                          t.amount, t.currency, t.billing_type, t.timezone);
        // The account name is shown only together with an account ID, and output::Truncate limits
        // it to 20 before it is put in parentheses.
        if (!t.account_id.empty()) {
          line += "  acct=" + t.account_id;
          if (!t.account_name.empty()) line += "(" + output::Truncate(t.account_name, 20) + ")";
        }
        // PortfolioID() is a method on the transaction rather than a field. When it returns an
        // empty value, the portfolio part is left out.
        if (!t.PortfolioID().empty()) line += "  portfolio=" + t.PortfolioID();
        // The invoice part is likewise added only when invoice_id is non-empty, so lines vary in
        // length and are not column-aligned after the billing type and timezone.
        if (!t.invoice_id.empty()) line += "  invoice=" + t.invoice_id;
        io::outln(line);
      });
}

}  // namespace transaction_list

QZ_COMMAND(transactionListCmd, {
    .use = "list",
    .short_help = "List BC / advertiser / portfolio transactions (GET /bc/account/transaction/get/)",
    .long_help = transaction_list::kLong,
    .flags = transaction_list::kFlags,
    .run = cli::Answered<transaction_list::call, transaction_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
