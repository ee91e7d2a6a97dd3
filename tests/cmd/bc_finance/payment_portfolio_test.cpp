/*
 * Tests the payment-portfolio commands of bc: list, create, attach, the advertiser and user lists,
 * and credit-line update. Query cases check the parameters or POST body sent, refused cases check
 * local limits and required values, and --human cases check the rows printed from canned replies.
 * Dry-run cases print the body and kBodyBanner without needing a reply. The ids helper builds
 * comma-separated id lists of a chosen length for the limit checks.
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

const std::vector<std::string> kList = {"bc", "payment-portfolio", "list", "--bc-id=B1"};
const std::vector<std::string> kCreate = {"bc", "payment-portfolio", "create", "--name=P"};
const std::vector<std::string> kAttach = {"bc", "payment-portfolio", "attach", "--portfolio-id=P1"};
const std::vector<std::string> kCredit = {"bc", "payment-portfolio", "credit-line", "update"};

// Returns n ids starting at 100, joined by commas, with the slot at emptyAt left empty; ids(3, 1)
// gives "100,,102", and the default of -1 matches no index.
std::string ids(int n, int emptyAt = -1) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + (i == emptyAt ? std::string() : std::to_string(100 + i));
  return s;
}

TEST(BcPaymentPortfolio, ListQuery) {
  const std::string path = "/payment_portfolio/get/";
  // bc_related is sent as a JSON boolean inside filtering: false for =false and true for the bare
  // flag. Ten ids is the accepted maximum, and they are sent as strings.
  runCommandCases(
      {
          {{}, query(path, {{"bc_id", "B1"}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}), 0, "{}\n"},
          {{"--bc-related=false"}, query(path, {{"filtering", R"({"bc_related":false})"}}), 0, "{}\n"},
          {{"--payment-portfolio-ids=" + ids(10), "--payment-portfolio-type=SHARED", "--bc-related"},
           query(
               path,
               {{"filtering",
                 R"({"payment_portfolio_ids":["100","101","102","103","104","105","106","107","108","109"],"payment_portfolio_type":"SHARED","bc_related":true})"}}),
           0,
           "{}\n"},
          {{"--page=0", "--page-size=0"}, query(path, {{"page", ""}, {"page_size", ""}}), 0, "{}\n"},
          {{"--page=2", "--page-size=50"}, query(path, {{"page", "2"}, {"page_size", "50"}}), 0, "{}\n"},
      },
      {.prefix = kList, .reply_path = path});
  // Eleven ids exceed the limit of 10, and the type enum must match exactly in case.
  runCommandCases(
      {
          refused({"--payment-portfolio-ids=" + ids(11)}, "filtering.payment_portfolio_ids max is 10, got 11"),
          refused({"--payment-portfolio-type=shared"},
                  R"(filtering.payment_portfolio_type "shared" invalid; must be SHARED / NON_SHARED)"),
          refused({"--page-size=51"}, "page_size must be 1-50, got 51"),
          refused({"--page-size=-1"}, "page_size must be 1-50, got -1"),
          refused({"--page=-1"}, "page must be ≥1, got -1"),
          refused({"--bc-id="}, "bc_id is required"),
      },
      {.prefix = kList});
}

// The 31-character name is cut to 29 plus "…", and "plain" is padded to the same column. Each cash
// balance prints on its own line, and min_allocation_percentage 0.12345 prints with four decimals
// as 0.1235. P2 has no counts, so it prints 0 for both.
TEST(BcPaymentPortfolio, ListHumanLayout) {
  const std::string one = R"({"payment_portfolio_id":"P1","payment_portfolio_name":"abcdefghijabcdefghijabcdefghijK",
      "payment_portfolio_type":"SHARED","linked_advertiser_account_count":3,"user_count":2,
      "cash_balance_list":[{"currency":"USD","amount":10.5},{"currency":"EUR","amount":-1}],
      "credit_line_allocation":{"allocated_amount":100,"used_amount":20.25,"available_amount":79.75,"min_allocation_percentage":0.12345}})";
  const std::string two = R"({"payment_portfolio_id":"P2","payment_portfolio_name":"plain","payment_portfolio_type":"NON_SHARED"})";
  const std::string p1 =
      "P1  abcdefghijabcdefghijabcdefghi…  type=SHARED  linked_acct=3  users=2\n"
      "  cash:    10.50 USD\n  cash:    -1.00 EUR\n"
      "  credit:  alloc=100.00 used=20.25 avail=79.75 min_pct=0.1235\n";
  const std::string p2 = "P2  plain                           type=NON_SHARED  linked_acct=0  users=0\n";
  // payment_portfolio_list is used when it has rows, and payment_portfolios only when the list is
  // empty or absent: in the third case P2 from the list wins over P1. An empty payment_portfolios
  // with no list prints the no-portfolios line.
  runCommandCases(
      {
          {.args = kList,
           .out = p1,
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(R"({"payment_portfolio_list":[)" + one +
                              R"(],"page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = kList,
           .out = p2,
           .reply = Reply::ok(R"({"payment_portfolio_list":[],"payment_portfolios":[)" + two + "]}")},
          {.args = kList,
           .out = p2,
           .reply = Reply::ok(R"({"payment_portfolio_list":[)" + two + R"(],"payment_portfolios":[)" + one + "]}")},
          {.args = kList,
           .err = "no payment portfolios returned\n",
           .reply = Reply::ok(R"({"payment_portfolios":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcPaymentPortfolio, CreateAndAttach) {
  auto post = [](const std::string& path, const std::string& body) {
    return Sent{.method = "POST", .path = path, .body = body};
  };
  const std::string attach = R"({"payment_portfolio_id":"P1","advertiser_ids":["1","2","3"]})";
  // In human mode, create prints only the new id on stdout and the type on stderr. A dry-run
  // create body includes payment_portfolio_type only when --type is given. Human attach reports
  // the number of advertiser ids sent, three here.
  runCommandCases({
      {.args = with(kCreate, {"--advertiser-ids=1,2", "--human"}),
       .sent = post("/payment_portfolio/create/", R"({"payment_portfolio_name":"P","advertiser_ids":["1","2"]})"),
       .out = "P9\n",
       .err = "portfolio created: id=P9 type=SHARED\n",
       .reply = Reply::ok(R"({"payment_portfolio_id":"P9","payment_portfolio_type":"SHARED"})")},
      {.args = with(kCreate, {"--advertiser-ids=1", "--type=SHARED", "--dry-run"}),
       .out = "{\n  \"payment_portfolio_name\": \"P\",\n  \"advertiser_ids\": [\n    \"1\"\n  ],\n"
              "  \"payment_portfolio_type\": \"SHARED\"\n}\n",
       .err = kBodyBanner},
      {.args = with(kAttach, {"--advertiser-ids=1,2,3"}),
       .sent = post("/payment_portfolio/advertiser/update/", attach),
       .out = "{\n  \"ok\": true\n}\n",
       .reply = Reply::ok(R"({"ok":true})")},
      {.args = with(kAttach, {"--advertiser-ids=1,2,3", "--human"}),
       .sent = post("/payment_portfolio/advertiser/update/", attach),
       .out = "attached 3 advertiser(s) to portfolio P1\n",
       .err = "OK\nverify with: qzcli bc payment-portfolio list --bc-id=<BC> --payment-portfolio-ids=P1\n",
       .reply = Reply::ok(R"({"ok":true})")},
      {.args = with(kAttach, {"--advertiser-ids=1", "--dry-run"}),
       .out = "{\n  \"payment_portfolio_id\": \"P1\",\n  \"advertiser_ids\": [\n    \"1\"\n  ]\n}\n",
       .err = kBodyBanner},
  });
}

// NON_SHARED is refused even in a dry run. ids(20, 5) keeps the count at the limit of 20 so that
// only the empty slot at index 5 can fail. An empty flag means zero ids.
TEST(BcPaymentPortfolio, CreateAndAttachChecks) {
  runCommandCases(
      {
          refused(
              {"--advertiser-ids=1", "--type=NON_SHARED", "--dry-run"},
              R"(payment_portfolio_type "NON_SHARED" invalid; only SHARED can be created (NON_SHARED is auto-assigned by Quazel))"),
          refused({"--advertiser-ids=" + ids(21)}, "advertiser_ids max is 20, got 21"),
          refused({"--advertiser-ids=" + ids(20, 5)}, "advertiser_ids[5] is empty"),
          refused({"--advertiser-ids="}, "advertiser_ids is required (at least 1)"),
          refused({"--advertiser-ids=1", "--name="}, "payment_portfolio_name is required"),
      },
      {.prefix = kCreate});
  // Attach shares the limit of 20 and the empty-slot check, tested here on the last index, 19.
  runCommandCases(
      {
          refused({"--advertiser-ids=" + ids(21), "--dry-run"}, "advertiser_ids max is 20, got 21"),
          refused({"--advertiser-ids=" + ids(20, 19)}, "advertiser_ids[19] is empty"),
          refused({"--advertiser-ids=1", "--portfolio-id="}, "payment_portfolio_id is required"),
      },
      {.prefix = kAttach});
}

TEST(BcPaymentPortfolio, AdvertiserAndUserLists) {
  const std::vector<std::string> advertisers = {"bc", "payment-portfolio", "advertiser", "list", "--portfolio-id=P1"};
  const std::vector<std::string> users = {"bc", "payment-portfolio", "user", "get", "--portfolio-id=P1"};
  const std::string longName(60, 'n');
  std::vector<CommandCase> queries;
  // Each pair holds a command and its endpoint, and both commands take the same paging and
  // portfolio checks. Refusals run per command inside the loop, while the query cases are
  // collected and run together afterwards, since they carry full argument lists and need no
  // prefix.
  for (const auto& [cmd, path] : {std::pair{advertisers, "/payment_portfolio/advertiser/get/"},
                                  std::pair{users, "/payment_portfolio/user/get/"}}) {
    queries.push_back({cmd, query(path, {{"payment_portfolio_id", "P1"}, {"page", ""}, {"page_size", ""}}), 0, "{}\n"});
    queries.push_back(
        {with(cmd, {"--page=3", "--page-size=50"}), query(path, {{"page", "3"}, {"page_size", "50"}}), 0, "{}\n"});
    runCommandCases({refused({"--page=-1"}, "page must be ≥1, got -1"),
                     refused({"--page-size=51"}, "page_size must be 1-50, got 51"),
                     refused({"--portfolio-id="}, "payment_portfolio_id is required")},
                    {.prefix = cmd});
  }
  runCommandCases(queries);
  // The 60-character advertiser name is cut to 49 plus "…". For each command, an empty object
  // prints a message naming what is missing.
  runCommandCases(
      {
          {.args = advertisers,
           .out = "a1  " + longName.substr(0, 49) + "…\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(R"({"advertiser_list":[{"advertiser_id":"a1","advertiser_name":")" + longName +
                              R"("}],"page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = advertisers, .err = "no advertisers attached to this portfolio\n", .reply = Reply::ok("{}")},
          {.args = users,
           .out = "u1  Ann\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(
               R"({"users":[{"user_id":"u1","user_name":"Ann"}],"page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = users, .err = "no users authorized on this portfolio\n", .reply = Reply::ok("{}")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// Repeated flags accumulate in the same way as comma lists, and 0 and 1 are both accepted as
// percentages.
TEST(BcCreditLine, BodyDryRunAndHuman) {
  runCommandCases({
      {.args = with(kCredit, {"--portfolio-ids=P1,P2", "--percentages=0.6,0.4", "--dry-run"}),
       .out = "{\n  \"allocation_details\": [\n    {\n      \"payment_portfolio_id\": \"P1\",\n"
              "      \"allocation_percentage\": 0.6\n    },\n    {\n      \"payment_portfolio_id\": \"P2\",\n"
              "      \"allocation_percentage\": 0.4\n    }\n  ]\n}\n",
       .err = kBodyBanner},
      {.args =
           with(kCredit, {"--portfolio-ids=P1", "--portfolio-ids=P2", "--percentages=0", "--percentages=1", "--human"}),
       .sent =
           Sent{
               .method = "POST",
               .path = "/payment_portfolio/credit_line/update/",
               .body =
                   R"({"allocation_details":[{"payment_portfolio_id":"P1","allocation_percentage":0},{"payment_portfolio_id":"P2","allocation_percentage":1}]})"},
       .out = "allocated credit across 2 portfolio(s)\n",
       .err = "OK\nverify with: qzcli bc payment-portfolio list --bc-id=<BC> --payment-portfolio-ids=<P>\n"},
  });
}

// A length mismatch is refused even under --dry-run, and an empty --portfolio-ids= counts as zero
// ids, whereas an empty --percentages= fails flag parsing instead. A value of 50 is refused as out
// of range, with a hint that shares are fractions. In the P1,,P3 case the empty id at index 1 is
// reported, even though index 2 carries the out-of-range share 7.
TEST(BcCreditLine, Checks) {
  std::string eleven, elevenShares, ten, tenShares;
  // eleven holds P0 through P10, each with a share of 0.05. The accepted case cuts the ids at
  // their final comma and drops the leading "0.05," from the shares, leaving ten of each.
  for (int i = 0; i < 11; ++i) {
    eleven += (i ? "," : "") + std::string("P") + std::to_string(i);
    elevenShares += (i ? "," : "") + std::string("0.05");
  }
  runCommandCases(
      {
          refused({"--portfolio-ids=P1,P2", "--percentages=0.6", "--dry-run"},
                  "--portfolio-ids and --percentages must have the same length (got 2 and 1)"),
          refused({"--portfolio-ids=", "--percentages=0.5"},
                  "--portfolio-ids and --percentages must have the same length (got 0 and 1)"),
          refused({"--portfolio-ids=P1", "--percentages="},
                  "invalid argument \"\" for \"--percentages\" flag: strconv.ParseFloat: parsing \"\": invalid syntax"),
          refused({"--portfolio-ids=P1", "--percentages=50", "--dry-run"},
                  "allocation_details[0].allocation_percentage must be 0-1 (got 50); 0.5 means 50%, NOT 50"),
          refused({"--portfolio-ids=P1,P2", "--percentages=0.5,-0.25"},
                  "allocation_details[1].allocation_percentage must be 0-1 (got -0.25); 0.5 means 50%, NOT 50"),
          refused({"--portfolio-ids=P1,,P3", "--percentages=0.1,0.2,7"},
                  "allocation_details[1].payment_portfolio_id is empty"),
          refused({"--portfolio-ids=" + eleven, "--percentages=" + elevenShares},
                  "allocation_details max is 10, got 11"),
      },
      {.prefix = kCredit});
  // Ten are allowed.
  runCommandCases({
      {with(kCredit,
            {"--portfolio-ids=" + eleven.substr(0, eleven.rfind(',')), "--percentages=" + elevenShares.substr(5)}),
       Sent{.method = "POST", .path = "/payment_portfolio/credit_line/update/"}, 0, "{}\n"},
  });
}

}  // namespace QZ_TU
