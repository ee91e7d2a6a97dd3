// Delivery recommendations for existing ad groups: bids (GET /delivery/bid/recommend/) and
// budgets (GET /delivery/budget/recommend/).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::delivery {

// One candidate bid for an ad group; all five values are doubles that default to 0.
struct BidRecommendation {
  double recommended_bid = 0;
  double bid_increase_ratio = 0;
  double estimated_cost = 0;
  double cost_uplift = 0;
  double cost_uplift_ratio = 0;
};
QZ_JSON(BidRecommendation, recommended_bid, bid_increase_ratio, estimated_cost, cost_uplift, cost_uplift_ratio)

struct BidRecommendResult {
  std::string adgroup_id;
  // An ad group can get several candidates, kept in the order they are decoded.
  std::vector<BidRecommendation> recommendations;
};
QZ_JSON(BidRecommendResult, adgroup_id, recommendations)

struct BidRecommendResponse {
  std::vector<BidRecommendResult> results;
};
QZ_JSON(BidRecommendResponse, results)

struct BudgetRecommendation {
  // Budget candidates mirror the bid ones, with conversion counts in place of cost.
  double recommended_budget = 0;
  double budget_increase_ratio = 0;
  // The conversion counts use json::Int, while the money and ratio fields are doubles.
  json::Int estimated_conversion;
  json::Int conversion_uplift;
  double conversion_uplift_ratio = 0;
};
QZ_JSON(BudgetRecommendation, recommended_budget, budget_increase_ratio, estimated_conversion, conversion_uplift,
        conversion_uplift_ratio)

struct BudgetRecommendResult {
  std::string adgroup_id;
  std::vector<BudgetRecommendation> recommendations;
};
QZ_JSON(BudgetRecommendResult, adgroup_id, recommendations)

struct BudgetRecommendResponse {
  std::vector<BudgetRecommendResult> results;
};
QZ_JSON(BudgetRecommendResponse, results)

Result<core::Query> BuildBidRecommendQuery(std::string_view advertiserID, const std::vector<std::string>& adgroupIDs);
Result<core::Query> BuildBudgetRecommendQuery(std::string_view advertiserID, const std::vector<std::string>& adgroupIDs);
// Each getter builds the query first and returns its error without calling the client; otherwise
// it sends a GET to the matching recommend path and decodes the results.
Result<core::Answer<BidRecommendResponse>> RecommendBid(const core::Client& c, std::string_view advertiserID,
                                                        const std::vector<std::string>& adgroupIDs);
Result<core::Answer<BudgetRecommendResponse>> RecommendBudget(const core::Client& c, std::string_view advertiserID,
                                                              const std::vector<std::string>& adgroupIDs);

}  // namespace qz::api::delivery
