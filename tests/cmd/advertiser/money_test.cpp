// advertiser balance, transaction list, budget changelog list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Takes head by value and appends extra, so the shared prefixes below are never changed; for
// example args(kBalance, {"--page=-1"}) gives advertiser, balance, --bc-id=BC1, --page=-1.
std::vector<std::string> args(std::vector<std::string> head, const std::vector<std::string>& extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

// Each prefix already carries --bc-id=BC1, so cases built from it pass the bc_id check. The cases
// that test an empty bc_id spell the command out with --bc-id= instead of using these.
const std::vector<std::string> kBalance = {"advertiser", "balance", "--bc-id=BC1"};
const std::vector<std::string> kTransactions = {"advertiser", "transaction", "list", "--bc-id=BC1"};
const std::vector<std::string> kChangelog = {"advertiser", "budget", "changelog", "list", "--bc-id=BC1"};

// ---- balance -----------------------------------------------------------------------------------

TEST(AdvertiserBalance, QueryFromFlags) {
  // The first case names every optional key as empty to show that none is sent without flags;
  // later cases name only the keys their flags set.
  const auto get = [](std::vector<std::pair<std::string, std::string>> keys) {  // "" = absent
    return Sent{.method = "GET", .path = "/advertiser/balance/get/", .keys = std::move(keys)};
  };
  // The shared reply is compact JSON. The command prints its data re-indented by two spaces with a
  // trailing newline, which is what each case expects on stdout.
  const std::string json = "{\n  \"advertiser_account_list\": []\n}\n";
  // Each key's flag value takes its own shape. --keyword goes into a filtering object.
  // --advertiser-status becomes a list even for one value and sits beside payment_portfolio_id in
  // the same object. --fields becomes a JSON array, and page numbers stay plain strings.
  runCommandCases(
      {
          {.args = {},
           .sent = get({{"bc_id", "BC1"}, {"filtering", ""}, {"fields", ""}, {"page", ""}, {"page_size", ""}, {"advertiser_id", ""}}),
           .out = json},
          {.args = {"--keyword=shop"}, .sent = get({{"filtering", R"({"keyword":"shop"})"}}), .out = json},
          {.args = {"--advertiser-status=SHOW_ACCOUNT_STATUS_APPROVED", "--payment-portfolio-id=P"},
           .sent = get({{"filtering", R"({"advertiser_status":["SHOW_ACCOUNT_STATUS_APPROVED"],"payment_portfolio_id":"P"})"}}),
           .out = json},
          {.args = {"--fields=balance_info", "--page=2", "--page-size=50"},
           .sent = get({{"fields", R"(["balance_info"])"}, {"page", "2"}, {"page_size", "50"}}),
           .out = json},
      },
      {.prefix = kBalance,
       .reply = Reply::ok(R"({"advertiser_account_list":[]})"),
       .reply_path = "/advertiser/balance/get/"});
}

// Most cases pass a second bad flag as well, such as --page=-1 beside an empty bc_id, so the
// expected message shows which check runs first: bc_id, then fields, advertiser_status, page and
// page_size. The page_size range is 1 to 50 inclusive, so -5 and 51 both fail with the same
// wording.
TEST(AdvertiserBalance, LocalChecksInOrder) {
  runCommandCases({
      refused({"advertiser", "balance", "--bc-id=", "--page=-1"}, "bc_id is required"),
      refused(args(kBalance, {"--fields=balance_info,foo"}),
              "fields[1] \"foo\" invalid; must be one of budget_remaining / budget_frequency_restriction / "
              "budget_amount_restriction / min_transferable_amount / max_transferable_amount / balance_info"),
      refused(args(kBalance, {"--advertiser-status=SHOW_ACCOUNT_STATUS_APPROVED,approved", "--page=-1"}),
              "filtering.advertiser_status[1] \"approved\" invalid; must be SHOW_ACCOUNT_STATUS_NOT_APPROVED / "
              "SHOW_ACCOUNT_STATUS_APPROVED / SHOW_ACCOUNT_STATUS_IN_REVIEW / SHOW_ACCOUNT_STATUS_PUNISHED"),
      refused(args(kBalance, {"--page=-1"}), "page must be ≥1, got -1"),
      refused(args(kBalance, {"--page-size=-5"}), "page_size must be 1-50, got -5"),
      refused(args(kBalance, {"--page-size=51"}), "page_size must be 1-50, got 51"),
  });
}

// The human layout prints one line per account and indents optional blocks below it. Names longer
// than 30 characters are cut to 29 plus an ellipsis: A1's 30-letter name prints whole, while A2's
// 31-letter name loses its last two letters. cash= shows valid_cash_balance, so 12.5 prints as
// 12.50, and absent numbers print as 0.00. A1's budget_remaining of 0 is not shown, while A2's
// 7.25 is. The page summary goes to stderr.
TEST(AdvertiserBalance, HumanLayoutNoAdvertiserNeededAndPlatformError) {
  // With no optional flags the query holds bc_id alone, so every case here sends the same request.
  const Sent only{.method = "GET", .path = "/advertiser/balance/get/", .raw_query = "bc_id=BC1"};
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = only,
           .out = "A1  abcdefghijabcdefghijabcdefghij  USD/AUCTION  cash=12.50  account=100.00  "
                  "budget=BUDGET_MODE_DAY\n"
                  "  balance_info: cash=1.00 valid_cash=2.25 frozen_cash=3.00 credit=4.10\n"
                  "A2  abcdefghijabcdefghijabcdefghi…  EUR/RESERVATION  cash=0.00  account=0.00  budget=\n"
                  "  budget_remaining: 7.25\n"
                  "  max_transferable: cash=5.00 grant=0.50\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"advertiser_account_list":[
    {"advertiser_id":"A1","advertiser_name":"abcdefghijabcdefghijabcdefghij","currency":"USD","advertiser_type":"AUCTION",
     "valid_cash_balance":12.5,"account_balance":100,"budget_mode":"BUDGET_MODE_DAY","budget_remaining":0,
     "balance_info":{"cash_balance":1,"valid_cash_balance":2.25,"frozen_cash_balance":3,"credit_balance":4.1}},
    {"advertiser_id":"A2","advertiser_name":"abcdefghijabcdefghijabcdefghijK","currency":"EUR","advertiser_type":"RESERVATION",
     "budget_remaining":7.25,"max_transferable_amount":{"cash_amount":5,"grant_amount":0.5}}],
    "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = {"--human"},
           .sent = only,
           .err = "no advertiser accounts under this BC (check --bc-id and finance permissions)\n",
           .reply = Reply::ok(R"({"advertiser_account_list":[],"page_info":{"page":1}})")},
          // No advertiser is needed; the platform's error is reported.
          {.args = {},
           .sent = only,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"no finance role\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "no finance role"),
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = kBalance, .reply_path = "/advertiser/balance/get/"});
}

// ---- transaction list ----------------------------------------------------------------------------

TEST(AdvertiserTransactionList, FilteringFromFlags) {
  // Only bc_id and filtering are checked here, because each case's flags all go into the filtering
  // JSON.
  const auto get = [](const std::string& filtering) {  // "" = absent
    return Sent{.method = "GET",
                .path = "/advertiser/transaction/get/",
                .keys = {{"bc_id", "BC1"}, {"filtering", filtering}}};
  };
  const std::string json = "{\n  \"transaction_list\": []\n}\n";
  // --summary-by-account=false is still sent as false rather than dropped, and a bare
  // --summary-by-account gives true. --funds-type becomes a list while transfer_type stays a
  // single string; the dates pass through as written.
  runCommandCases(
      {
          {.args = {}, .sent = get(""), .out = json},
          {.args = {"--summary-by-account=false"}, .sent = get(R"({"summary_by_account":false})"), .out = json},
          {.args = {"--transfer-type=TRANS_TYPE_TAX", "--funds-type=FUNDS_TYPE_CASH", "--summary-by-account", "--keyword=k",
                    "--start-date=2025-01-01", "--end-date=2025-01-31"},
           .sent = get(R"({"transfer_type":"TRANS_TYPE_TAX","funds_type":["FUNDS_TYPE_CASH"],"summary_by_account":true,)"
                       R"("keyword":"k","start_date":"2025-01-01","end_date":"2025-01-31"})"),
           .out = json},
      },
      {.prefix = kTransactions,
       .reply = Reply::ok(R"({"transaction_list":[]})"),
       .reply_path = "/advertiser/transaction/get/"});
}

// The checks run in this order: bc_id, then transfer_type, funds_type, the date pair and
// page_size. A start date without an end date fails even with --page=-1 present, so the pair is
// checked before page.
TEST(AdvertiserTransactionList, LocalChecksInOrder) {
  runCommandCases({
      refused({"advertiser", "transaction", "list", "--bc-id=", "--transfer-type=X"}, "bc_id is required"),
      refused(args(kTransactions, {"--transfer-type=TRANSFER", "--funds-type=X"}),
              "filtering.transfer_type \"TRANSFER\" invalid; must be TRANS_TYPE_TRANSFER / TRANS_TYPE_TAX / "
              "TRANS_TYPE_COST / TRANS_TYPE_PAYMENT"),
      refused(args(kTransactions, {"--funds-type=FUNDS_TYPE_GRANT,cash", "--start-date=2025-01-01"}),
              "filtering.funds_type[1] \"cash\" invalid; must be FUNDS_TYPE_CASH / FUNDS_TYPE_GRANT"),
      refused(args(kTransactions, {"--start-date=2025-01-01", "--page=-1"}),
              "filtering.start_date and filtering.end_date must both be set or both be empty"),
      refused(args(kTransactions, {"--page-size=51"}), "page_size must be 1-50, got 51"),
  });
}

// Advertiser ids longer than 18 characters are cut to 18 plus an ellipsis, so a 20-digit id prints
// as its first 18 digits and …, and shorter ids are padded to the same column. Amounts print with
// two decimals, so -1.5 shows as -1.50. funds_type, name and timezone appear only when present.
TEST(AdvertiserTransactionList, HumanLayout) {
  const Sent only{.method = "GET", .path = "/advertiser/transaction/get/", .raw_query = "bc_id=BC1"};
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = only,
           .out = "2025-01-02  123456789012345678…  TRANS_TYPE_TRANSFER     10.00 USD  FUNDS_TYPE_CASH  Shop  tz=UTC\n"
                  "2025-01-03  A2                   TRANS_TYPE_TAX          -1.50 USD\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"transaction_list":[
    {"date":"2025-01-02","advertiser_id":"12345678901234567890","transfer_type":"TRANS_TYPE_TRANSFER","amount":10,
     "currency":"USD","funds_type":"FUNDS_TYPE_CASH","advertiser_name":"Shop","timezone":"UTC"},
    {"date":"2025-01-03","advertiser_id":"A2","transfer_type":"TRANS_TYPE_TAX","amount":-1.5,"currency":"USD"}],
    "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = {"--human"},
           .sent = only,
           .err = "no transactions in the requested window\n",
           .reply = Reply::ok(R"({"transaction_list":[]})")},
      },
      {.prefix = kTransactions, .reply_path = "/advertiser/transaction/get/"});
}

// ---- budget changelog list -------------------------------------------------------------------------

TEST(AdvertiserBudgetChangelog, QueryHumanLayoutAndChecks) {
  // Unlike balance and transactions, the changelog also sends the advertiser id, so the case with
  // QUAZEL_ADVERTISER_ID emptied stops with kAdvertiserGuard. The date pair and page checks give
  // the same messages as in the transaction list.
  const Sent only{.method = "GET",
                  .path = "/bc/account/budget/changelog/get/",
                  .raw_query = "advertiser_id=1234567890&bc_id=BC1"};
  // In human mode the mode and budget changes print as previous → current. Absent modes leave the
  // arrow alone, absent budgets print as 0.00, and the operator shows as name(id), as the id
  // alone, or not at all. The last case supplies no reply, so it gets the shared empty list and
  // prints only the stderr notice.
  runCommandCases(
      {
          {.args = {"--start-date=2025-01-01", "--end-date=2025-01-07", "--page=1"},
           .sent = Sent{.method = "GET",
                        .path = "/bc/account/budget/changelog/get/",
                        .query = std::map<std::string, std::string>{
                            {"bc_id", "BC1"},
                            {"advertiser_id", kTestAdvertiser},
                            {"filtering", R"({"start_date":"2025-01-01","end_date":"2025-01-07"})"},
                            {"page", "1"}}},
           .out = "{\n  \"changelog_list\": []\n}\n"},
          {.args = {"--end-date=2025-01-07"},
           .status = 1,
           .err = "Error: filtering.start_date and filtering.end_date must both be set or both be empty\n"},
          {.args = {"--page=-2"}, .status = 1, .err = "Error: page must be ≥1, got -2\n"},
          {.args = {}, .status = 1, .err = kAdvertiserGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--human"},
           .sent = only,
           .out = "2025-01-02 10:00:00  INCREASE_BUDGET      DAILY_BUDGET → DAILY_BUDGET  50.00 → 75.50 USD  "
                  "by=Ann(U1)\n"
                  "t2  RESET                 →   1.00 → 0.00 USD  by=U2\n"
                  "t3  REMOVE_BUDGET         →   0.00 → 0.00 EUR\n",
           .err = "page 1/1 (total=3, page_size=10)\n",
           .reply = Reply::ok(R"({"changelog_list":[
    {"operation_time":"2025-01-02 10:00:00","activity_type":"INCREASE_BUDGET","previous_budget_mode":"DAILY_BUDGET",
     "current_budget_mode":"DAILY_BUDGET","previous_budget":50,"current_budget":75.5,"currency":"USD",
     "operator_id":"U1","operator_name":"Ann"},
    {"operation_time":"t2","activity_type":"RESET","previous_budget":1,"current_budget":0,"currency":"USD","operator_id":"U2"},
    {"operation_time":"t3","activity_type":"REMOVE_BUDGET","currency":"EUR"}],
    "page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})")},
          {.args = {},
           .sent = only,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"denied\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "denied")},
          {.args = {"--human"}, .sent = only, .err = "no budget changes in the requested window\n"},
      },
      {.prefix = kChangelog,
       .reply = Reply::ok(R"({"changelog_list":[]})"),
       .reply_path = "/bc/account/budget/changelog/get/"});
}

}  // namespace QZ_TU
