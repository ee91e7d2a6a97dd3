/*
 * Checks `delivery bid recommend` and `delivery budget recommend`. Each command sends one GET
 * whose query carries the ad group ids and the advertiser, and refuses an empty id list with
 * status 1. It prints the reply either re-indented as JSON or, with --human, as one line per ad
 * group with its recommendations indented below. Each case gives the words run, the request
 * expected, the exit status and the stdout and stderr text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// adgroup_ids holds the percent-encoded JSON array ["1","2"]. Because adgroup_ids sorts before
// advertiser_id, it leads the query.
const std::string kQuery = std::string("adgroup_ids=%5B%221%22%2C%222%22%5D&advertiser_id=") + kTestAdvertiser;
const Sent kBid{.method = "GET", .path = "/delivery/bid/recommend/"};
const Sent kBudget{.method = "GET", .path = "/delivery/budget/recommend/"};

TEST(DeliveryRecommend, QueryAndChecks) {
  Sent bid = kBid, budget = kBudget;
  // One query serves both commands and both flag forms, because a comma list and a repeated flag
  // must send the same ids.
  bid.raw_query = budget.raw_query = kQuery;
  // The reply's empty results list, re-printed with two-space indentation and a final newline.
  const std::string none = "{\n  \"results\": []\n}\n";
  runCommandCases(
      {
          {.args = {"bid", "recommend", "--adgroup-id=1,2"}, .sent = bid, .out = none},
          {.args = {"bid", "recommend", "--adgroup-id=1", "--adgroup-id", "2"}, .sent = bid, .out = none},
          {.args = {"bid", "recommend", "--adgroup-id="}, .status = 1, .err = "Error: adgroup_ids is required\n"},
          {.args = {"budget", "recommend", "--adgroup-id=1,2"}, .sent = budget, .out = none},
          {.args = {"budget", "recommend", "--adgroup-id=1", "--adgroup-id", "2"}, .sent = budget, .out = none},
          {.args = {"budget", "recommend", "--adgroup-id="}, .status = 1, .err = "Error: adgroup_ids is required\n"},
      },
      {.prefix = {"delivery"}, .reply = Reply::ok(R"({"results":[]})")});
}

// Human numbers are rounded by kind: bids keep four decimals (1.23456 prints 1.2346), money keeps
// two, and ratios carry a sign (0.1 prints +0.10, 0 prints +0.00). An ad group with no
// recommendations field prints recommendations=0. An empty or missing results list prints a note
// on stderr. A fractional estimated_conversion fails decoding with status 1 even without --human.
TEST(DeliveryRecommend, HumanLayouts) {
  runCommandCases(
      {
          {.args = {"bid", "recommend", "--adgroup-id=1", "--human"},
           .sent = kBid,
           .out = "adgroup_id=1 recommendations=1\n  ratio=+0.10 bid=1.2346 est_cost=5.00 uplift=-1.00 "
                  "uplift_ratio=-0.10\nadgroup_id=2 recommendations=0\n",
           .reply = Reply::ok(R"({"results":[{"adgroup_id":"1","recommendations":[{"recommended_bid":1.23456,"bid_increase_ratio":0.1,"estimated_cost":5,"cost_uplift":-1,"cost_uplift_ratio":-0.1}]},{"adgroup_id":"2"}]})")},
          {.args = {"budget", "recommend", "--adgroup-id=1", "--human"},
           .sent = kBudget,
           .out = "adgroup_id=1 recommendations=1\n  ratio=-0.20 budget=100.00 est_conv=12 uplift=-3 uplift_ratio=+0.00\n",
           .reply = Reply::ok(R"({"results":[{"adgroup_id":"1","recommendations":[{"recommended_budget":100,"budget_increase_ratio":-0.2,"estimated_conversion":12,"conversion_uplift":-3,"conversion_uplift_ratio":0}]}]})")},
          {.args = {"bid", "recommend", "--adgroup-id=1", "--human"},
           .sent = kBid,
           .err = "no bid recommendations returned\n",
           .reply = Reply::ok(R"({"results":[]})")},
          {.args = {"budget", "recommend", "--adgroup-id=1", "--human"},
           .sent = kBudget,
           .err = "no budget recommendations returned\n",
           .reply = Reply::ok(R"({})")},
          {.args = {"budget", "recommend", "--adgroup-id=1"},
           .sent = kBudget,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number 1.5 into Go struct field "
                  "BudgetRecommendation.results.recommendations.estimated_conversion of type int\n",
           .reply = Reply::ok(R"({"results":[{"recommendations":[{"estimated_conversion":1.5}]}]})")},
      },
      {.prefix = {"delivery"}});
}

}  // namespace QZ_TU
