/*
 * Covers the money commands of bc: balance, cost list, transaction list and summary, and transfer.
 * For each command, query or body cases check exactly what is sent, and refused cases check the
 * local validation message. The --human cases feed a canned reply and check the stdout rows and
 * the stderr totals and page lines. Each prefix constant carries --bc-id=B1, so a case can
 * override it with an empty value later in its arguments. Transfer cases also cover dry runs,
 * which print the body and, when no --request-id is given, a generated request id.
 */
#include <gtest/gtest.h>

#include "cmd/bc_finance/finance_test_util.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc_finance;

const std::vector<std::string> kBalance = {"bc", "balance", "--bc-id=B1"};
const std::vector<std::string> kCost = {"bc", "cost", "list", "--bc-id=B1"};
const std::vector<std::string> kTx = {"bc", "transaction", "list", "--bc-id=B1"};
const std::vector<std::string> kSummary = {"bc", "transaction", "summary", "--bc-id=B1"};
// Carries --request-id=R1 so every body ends with a fixed request_id.
const std::vector<std::string> kTransfer = {"bc", "transfer", "--bc-id=B1", "--transfer-type=RECHARGE", "--request-id=R1"};

// Balance sends payment_portfolio_id only when the flag is set.
TEST(BcBalance, QueryAndHuman) {
  const std::string path = "/bc/balance/get/";
  runCommandCases(
      {
          {{}, query(path, {{"bc_id", "B1"}, {"payment_portfolio_id", ""}}), 0, "{}\n"},
          {{"--payment-portfolio-id=P1"}, query(path, {{"payment_portfolio_id", "P1"}}), 0, "{}\n"},
      },
      {.prefix = kBalance, .reply_path = path});
  runCommandCases({refused({"--bc-id="}, "bc_id is required")}, {.prefix = kBalance});
  // An empty reply still prints the full layout: a blank header where bc_id and currency would go,
  // then zeros. In the full reply, valid_grant_balance 6.125 prints as 6.12, and the portfolio
  // type goes to stderr rather than stdout.
  runCommandCases(
      {
          {.args = kBalance,
           .out = "  \n  account_balance: 0.00  valid: 0.00  frozen: 0.00  tax: 0.00\n"
                  "  cash_balance:    0.00  valid: 0.00\n  grant_balance:   0.00  valid: 0.00\n",
           .reply = Reply::ok("{}")},
          {.args = kBalance,
           .out = "B1  USD\n  account_balance: 1.50  valid: 1.00  frozen: 0.25  tax: 2.00\n"
                  "  cash_balance:    3.00  valid: 4.00\n  grant_balance:   5.00  valid: 6.12\n",
           .err = "payment_portfolio_type: SHARED (BC has financial portfolio enabled)\n",
           .reply = Reply::ok(R"({"bc_id":"B1","currency":"USD","account_balance":1.5,
      "valid_account_balance":1,"frozen_balance":0.25,"tax":2,"cash_balance":3,"valid_cash_balance":4,
      "grant_balance":5,"valid_grant_balance":6.125,"payment_portfolio_type":"SHARED"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcCost, QueryAndChecks) {
  const std::string path = "/bc/account/cost/get/";
  // Filter flags are folded into a single JSON filtering parameter that holds only the keys that
  // were set, with start_date and end_date sent together. A page and page_size of 0 are left out
  // of the query, while 2 and 50 pass through.
  runCommandCases(
      {
          {{}, query(path, {{"bc_id", "B1"}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}), 0, "{}\n"},
          {{"--keyword=shop"}, query(path, {{"filtering", R"({"keyword":"shop"})"}}), 0, "{}\n"},
          {{"--start-date=2026-01-01", "--end-date=2026-01-31"},
           query(path, {{"filtering", R"({"start_date":"2026-01-01","end_date":"2026-01-31"})"}}),
           0,
           "{}\n"},
          {{"--page=0", "--page-size=0"}, query(path, {{"page", ""}, {"page_size", ""}}), 0, "{}\n"},
          {{"--page=2", "--page-size=50"}, query(path, {{"page", "2"}, {"page_size", "50"}}), 0, "{}\n"},
      },
      {.prefix = kCost, .reply_path = path});
  // Unlike 0, a value of -1 is refused for both page and page_size, and a page_size above 50 is
  // refused. A start date without an end date is refused as well.
  runCommandCases(
      {
          refused({"--start-date=2026-01-01"},
                  "filtering.start_date and filtering.end_date must both be set or both be empty"),
          refused({"--page=-1"}, "page must be ≥1, got -1"),
          refused({"--page-size=51"}, "page_size must be 1-50, got 51"),
          refused({"--page-size=-1"}, "page_size must be 1-50, got -1"),
          refused({"--bc-id="}, "bc_id is required"),
      },
      {.prefix = kCost});
}

// Advertiser names longer than 30 characters are cut to 29 plus "…", while a 30-character name
// stays whole. A tax_amount of 0.004 rounds to 0.00, and the second row's missing amounts print as
// 0.00. BC totals go to stderr and still print before the no-records line when the cost list is
// empty.
TEST(BcCost, HumanLayout) {
  runCommandCases(
      {
          {.args = kCost,
           .out = "a1  abcdefghijabcdefghijabcdefghi…  amount=-1376616.00 cash=-1.50 grant=0.00 tax=0.00 USD\n"
                  "a2  abcdefghijabcdefghijabcdefghij  amount=0.00 cash=0.00 grant=0.00 tax=0.00 USD\n",
           .err = "BC totals: amount=-10.00 cash=-9.00 grant=-1.00 tax=0.00 USD\n"
                  "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"cost_list":[
      {"advertiser_id":"a1","advertiser_name":"abcdefghijabcdefghijabcdefghijK","amount":-1376616,"cash_amount":-1.5,
       "grant_amount":0,"tax_amount":0.004,"currency":"USD"},
      {"advertiser_id":"a2","advertiser_name":"abcdefghijabcdefghijabcdefghij","currency":"USD"}],
      "transaction_summary":{"amount":-10,"cash_amount":-9,"grant_amount":-1,"tax_amount":0,"currency":"USD"},
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kCost,
           .err = "BC totals: amount=0.00 cash=0.00 grant=0.00 tax=0.00 USD\nno cost records in the requested window\n",
           .reply = Reply::ok(R"({"cost_list":[],"transaction_summary":{"currency":"USD"},
      "page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcTransactionList, Query) {
  const std::string path = "/bc/account/transaction/get/";
  // hundred is "0,1,...,99" for the flag, and hundredSent holds the same ids quoted for the JSON
  // array. The case therefore checks that exactly 100 account ids are accepted and are sent as
  // strings.
  std::string hundred, hundredSent;
  for (int i = 0; i < 100; ++i) {
    hundred += (i ? "," : "") + std::to_string(i);
    hundredSent += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  }
  // transaction_level travels as its own parameter, outside filtering. owner_of_account becomes a
  // one-element array, while account_name stays a plain string.
  runCommandCases(
      {
          {{},
           query(path,
                 {{"bc_id", "B1"}, {"transaction_level", ""}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}),
           0,
           "{}\n"},
          {{"--transaction-types=ADD_BALANCE,REFUND", "--billing-types=CASH"},
           query(path, {{"transaction_level", ""},
                        {"filtering", R"({"transaction_types":["ADD_BALANCE","REFUND"],"billing_types":["CASH"]})"}}),
           0,
           "{}\n"},
          {{"--transaction-level=PAYMENT_PORTFOLIO", "--owner-of-account=SHARED_BY_OTHER_BUSINESS_CENTER",
            "--account-name=shop", "--start-time=2026-01-01 00:00:00", "--end-time=2026-01-02 00:00:00"},
           query(
               path,
               {{"transaction_level", "PAYMENT_PORTFOLIO"},
                {"filtering",
                 R"({"owner_of_account":["SHARED_BY_OTHER_BUSINESS_CENTER"],"account_name":"shop","start_time":"2026-01-01 00:00:00","end_time":"2026-01-02 00:00:00"})"}}),
           0,
           "{}\n"},
          {{"--account-ids=" + hundred},
           query(path, {{"filtering", R"({"account_ids":[)" + hundredSent + "]}"}}),
           0,
           "{}\n"},
          {{"--page=0", "--page-size=0"}, query(path, {{"page", ""}, {"page_size", ""}}), 0, "{}\n"},
          {{"--page=5", "--page-size=50"}, query(path, {{"page", "5"}, {"page_size", "50"}}), 0, "{}\n"},
      },
      {.prefix = kTx, .reply_path = path});
}

// Enum values are checked element by element and by exact spelling: "REFUNDS" and lowercase "cash"
// fail at index 1 while index 0 passes, and "bc" is refused as a level.
TEST(BcTransactionList, LocalChecks) {
  runCommandCases(
      {
          refused({"--bc-id="}, "bc_id is required"),
          refused({"--transaction-level=bc"},
                  R"(transaction_level "bc" invalid; must be BC / ADVERTISER / PAYMENT_PORTFOLIO)"),
          refused({"--transaction-types=ADD_BALANCE,REFUNDS"}, R"(filtering.transaction_types[1] "REFUNDS" invalid)"),
          refused(
              {"--owner-of-account=OWNED"},
              R"(filtering.owner_of_account[0] "OWNED" invalid; must be OWNED_BY_CURRENT_BUSINESS_CENTER / SHARED_BY_OTHER_BUSINESS_CENTER)"),
          refused({"--billing-types=CASH,cash"}, R"(filtering.billing_types[1] "cash" invalid; must be CASH / CREDIT)"),
          refused({"--account-ids=" +
                   [] {
                     // 101 ids, one more than the 100 accepted by the Query test.
                     std::string s;
                     for (int i = 0; i < 101; ++i) s += (i ? "," : "") + std::to_string(i);
                     return s;
                   }()},
                  "filtering.account_ids max is 100, got 101"),
          refused({"--start-time=2026-01-01 00:00:00"},
                  "filtering.start_time and filtering.end_time must both be set or both be empty"),
          refused({"--page=-1"}, "page must be ≥1, got -1"),
          refused({"--page-size=51"}, "page_size must be 1-50, got 51"),
          refused({"--page-size=-1"}, "page_size must be 1-50, got -1"),
      },
      {.prefix = kTx});
}

// amount_type picks the sign: NEGATIVE prints -12.50, POSITIVE prints +1.00, and OTHER prints no
// sign. The 25-character account name is cut to 19 plus "…", while a 20-character name stays
// whole. With no payment_portfolio_id, the row shows payment_account_id as the portfolio. The
// invoice appears only when it is set, and a missing billing type and timezone leave a bare "/".
// The last case receives a success envelope with no data and fails decoding with status 1.
TEST(BcTransactionList, HumanLayout) {
  runCommandCases(
      {
          {.args = with(kTx, {"--human"}),
           .out =
               "2026-01-01 10:00:00  ADD_BALANCE                 -12.50 USD  CASH/UTC  acct=a1(abcdefghijabcdefghi…)  "
               "portfolio=P1  invoice=I1\n"
               "t  REFUND                      +1.00 EUR  CREDIT/UTC  acct=a2(abcdefghijabcdefghij)  portfolio=PA\n"
               "t  BILL_PAYMENT                12.50 USD  /\n",
           .err = "page 1/1 (total=3, page_size=10)\n",
           .reply = Reply::ok(R"({"transaction_list":[
      {"create_time":"2026-01-01 10:00:00","transaction_type":"ADD_BALANCE","amount_type":"NEGATIVE","amount":12.5,
       "currency":"USD","billing_type":"CASH","timezone":"UTC","account_id":"a1","account_name":"abcdefghijabcdefghijabcde",
       "payment_portfolio_id":"P1","invoice_id":"I1"},
      {"create_time":"t","transaction_type":"REFUND","amount_type":"POSITIVE","amount":1,"currency":"EUR",
       "billing_type":"CREDIT","timezone":"UTC","account_id":"a2","account_name":"abcdefghijabcdefghij","payment_account_id":"PA"},
      {"create_time":"t","transaction_type":"BILL_PAYMENT","amount_type":"OTHER","amount":12.5,"currency":"USD"}],
      "page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})")},
          {.args = with(kTx, {"--human"}),
           .err = "no transactions in the requested window\n",
           .reply = Reply::ok(R"({"transaction_list":[],"page_info":{"page":1}})")},
          {.args = kTx,
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
      },
      {.requests_unchecked = true});
}

TEST(BcTransactionSummary, QueryChecksAndHuman) {
  const std::string path = "/bc/transaction/get/";
  // funds_type becomes an array inside filtering, while page and page_size stay separate
  // parameters.
  runCommandCases(
      {
          {{}, query(path, {{"bc_id", "B1"}, {"filtering", ""}}), 0, "{}\n"},
          {{"--funds-type=FUNDS_TYPE_CASH"},
           query(path, {{"filtering", R"({"funds_type":["FUNDS_TYPE_CASH"]})"}}),
           0,
           "{}\n"},
          {{"--start-date=2026-01-01", "--end-date=2026-01-02", "--page=1", "--page-size=50"},
           query(path, {{"filtering", R"({"start_date":"2026-01-01","end_date":"2026-01-02"})"},
                        {"page", "1"},
                        {"page_size", "50"}}),
           0,
           "{}\n"},
      },
      {.prefix = kSummary, .reply_path = path});
  // funds_type is checked element by element, and an end date alone is refused just like a start
  // date alone.
  runCommandCases(
      {
          refused({"--funds-type=FUNDS_TYPE_CASH,CASH"},
                  R"(filtering.funds_type[1] "CASH" invalid; must be FUNDS_TYPE_CASH / FUNDS_TYPE_GRANT)"),
          refused({"--end-date=2026-01-01"},
                  "filtering.start_date and filtering.end_date must both be set or both be empty"),
          refused({"--page=-1"}, "page must be ≥1, got -1"),
          refused({"--page-size=51"}, "page_size must be 1-50, got 51"),
          refused({"--bc-id="}, "bc_id is required"),
      },
      {.prefix = kSummary});
  // The second row has a serial number but no invoice_id, and it prints neither invoice nor sn; tz
  // is left out when missing. Totals with missing amounts print 0.00 in the summary's currency,
  // before the no-transactions line.
  runCommandCases(
      {
          {.args = kSummary,
           .out = "2026-01-01  5.00 USD  FUNDS_TYPE_CASH     invoice=I1  sn=S1  tz=UTC\n"
                  "2026-01-02  -2.50 USD  FUNDS_TYPE_GRANT  \n",
           .err = "totals: charged=7.00  paid=2.50  USD\npage 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[
      {"date":"2026-01-01","amount":5,"currency":"USD","funds_type":"FUNDS_TYPE_CASH","invoice_id":"I1","invoice_serial_number":"S1","timezone":"UTC"},
      {"date":"2026-01-02","amount":-2.5,"currency":"USD","funds_type":"FUNDS_TYPE_GRANT","invoice_serial_number":"S2"}],
      "transaction_summary":{"amount_charged":7,"amount_paid":2.5,"currency":"USD"},
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kSummary,
           .err = "totals: charged=0.00  paid=0.00  EUR\nno transactions in the requested window\n",
           .reply = Reply::ok(R"({"list":[],"transaction_summary":{"currency":"EUR"}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// Body keys come in a fixed order whatever the flag order: cash_amount precedes grant_amount even
// when --grant-amount is given first. A zero cash amount is still sent. With --use-amount-info the
// amounts move inside amount_info, and with no amounts it sends an empty object.
TEST(BcTransfer, Bodies) {
  // advertiser_id 1234567890 is never passed as a flag; the last case, which empties
  // QUAZEL_ADVERTISER_ID, shows that it comes from that variable.
  const std::string head = R"({"bc_id":"B1","advertiser_id":"1234567890","transfer_type":"RECHARGE")";
  const std::string printed = "{\n  \"bc_id\": \"B1\"\n}\n";
  runCommandCases(
      {
          {.args = {"--cash-amount=100"},
           .sent = Sent{.method = "POST",
                        .path = "/bc/transfer/",
                        .body = head + R"(,"cash_amount":100,"request_id":"R1"})"},
           .out = printed},
          {.args = {"--use-amount-info", "--credit-amount=500"},
           .sent = Sent{.method = "POST",
                        .path = "/bc/transfer/",
                        .body = head + R"(,"amount_info":{"credit_amount":500},"request_id":"R1"})"},
           .out = printed},
          {.args = {"--use-amount-info"},
           .sent =
               Sent{
                   .method = "POST", .path = "/bc/transfer/", .body = head + R"(,"amount_info":{},"request_id":"R1"})"},
           .out = printed},
          {.args = {"--cash-amount=0"},
           .sent =
               Sent{.method = "POST", .path = "/bc/transfer/", .body = head + R"(,"cash_amount":0,"request_id":"R1"})"},
           .out = printed},
          {.args = {"--grant-amount=-5", "--cash-amount=1.25"},
           .sent = Sent{.method = "POST",
                        .path = "/bc/transfer/",
                        .body = head + R"(,"cash_amount":1.25,"grant_amount":-5,"request_id":"R1"})"},
           .out = printed},
          {.args = {"--use-amount-info", "--cash-amount=1", "--grant-amount=2", "--credit-amount=3"},
           .sent =
               Sent{
                   .method = "POST",
                   .path = "/bc/transfer/",
                   .body = head +
                           R"(,"amount_info":{"cash_amount":1,"grant_amount":2,"credit_amount":3},"request_id":"R1"})"},
           .out = printed},
          {.args = {"--advertiser-id=A9", "--transfer-level=BC", "--payment-portfolio-id=P1"},
           .sent =
               Sent{
                   .method = "POST",
                   .path = "/bc/transfer/",
                   .body =
                       R"({"bc_id":"B1","transfer_level":"BC","advertiser_id":"A9","payment_portfolio_id":"P1","transfer_type":"RECHARGE","request_id":"R1"})"},
           .out = printed},
      },
      {.prefix = kTransfer, .reply = Reply::ok(R"({"bc_id":"B1"})"), .reply_path = "/bc/transfer/"});
  // With QUAZEL_ADVERTISER_ID empty, advertiser_id is left out of the body entirely rather than
  // sent as an empty string.
  runCommandCases({
      {.args = with(kTransfer, {"--cash-amount=1"}),
       .sent = Sent{.method = "POST",
                    .path = "/bc/transfer/",
                    .body = R"({"bc_id":"B1","transfer_type":"RECHARGE","cash_amount":1,"request_id":"R1"})"},
       .out = "{}\n",
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
  });
}

// --credit-amount without --use-amount-info is refused even under --dry-run or --human, so the
// refusal comes before any dry-run print.
TEST(BcTransfer, CreditAmountNeedsAmountInfo) {
  const std::string err =
      "--credit-amount is only sent inside amount_info: add --use-amount-info (or leave --credit-amount out)";
  runCommandCases({refused({"--dry-run"}, err), refused({"--human"}, err)},
                  {.prefix = {"bc", "transfer", "--bc-id=B1", "--transfer-type=RECHARGE", "--credit-amount=500"}});
}

// Without --request-id, the dry run prints a generated id, shown here as {rid}, and announces it
// on stderr ahead of kBodyBanner; with --request-id=R only the banner appears. The value <&> is
// printed unescaped.
TEST(BcTransfer, DryRunAnnouncesTheRequestID) {
  runCommandCases({
      {.args = {"bc", "transfer", "--bc-id=B1", "--transfer-type=RECHARGE", "--cash-amount=100", "--dry-run",
                "--payment-portfolio-id=<&>"},
       .out = "{\n  \"bc_id\": \"B1\",\n  \"advertiser_id\": \"1234567890\",\n  \"payment_portfolio_id\": \"<&>\",\n"
              "  \"transfer_type\": \"RECHARGE\",\n  \"cash_amount\": 100,\n  \"request_id\": \"{rid}\"\n}\n",
       .err = announcement("{rid}") + kBodyBanner},
      // Empty required values reach the checks only outside a dry run.
      {.args = {"bc", "transfer", "--bc-id=", "--transfer-type=", "--dry-run", "--request-id=R"},
       .out = "{\n  \"bc_id\": \"\",\n  \"advertiser_id\": \"1234567890\",\n  \"transfer_type\": \"\",\n"
              "  \"request_id\": \"R\"\n}\n",
       .err = kBodyBanner},
  });
  // Outside a dry run the same empty values are refused: bc_id is checked with a non-empty
  // transfer type, and the transfer type is checked with a non-empty bc_id.
  runCommandCases({refused({"--bc-id=", "--transfer-type=X"}, "bc_id is required"),
                   refused({"--bc-id=B", "--transfer-type="}, "transfer_type is required")},
                  {.prefix = {"bc", "transfer", "--request-id=R"}});
}

// A missing payee or remitter account prints "-", and stderr reports the bc and advertiser taken
// from the reply.
TEST(BcTransfer, HumanLayout) {
  runCommandCases({
      {.args = with(kTransfer, {"--cash-amount=1", "--human"}),
       .sent = Sent{.method = "POST", .path = "/bc/transfer/"},
       .out = "X1  type=RECHARGE  payee=ADVERTISER/A1  remitter=BC/B1\n"
              "X2  type=RECHARGE  payee=-  remitter=-\n",
       .err = "transfer ok: bc=B1 advertiser=A1\n",
       .reply = Reply::ok(R"({"bc_id":"B1","advertiser_id":"A1","transaction_infos":[
      {"transaction_id":"X1","transaction_type":"RECHARGE","payee_account":{"account_type":"ADVERTISER","account_id":"A1"},
       "remitter_account":{"account_type":"BC","account_id":"B1"}},
      {"transaction_id":"X2","transaction_type":"RECHARGE"}]})")},
  });
}

}  // namespace QZ_TU
