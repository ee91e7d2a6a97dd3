/*
 * Requests bid and budget recommendations for a list of ad groups. Both endpoints share one query
 * builder, so validation and parameter names are the same for both. RecommendBid and
 * RecommendBudget differ only in their path and response type.
 */
#include "api/delivery/delivery.hpp"

namespace qz::api::delivery {

Result<core::Query> BuildBidRecommendQuery(std::string_view advertiserID, const std::vector<std::string>& adgroupIDs) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // An empty list is rejected here rather than being sent as an empty adgroup_ids parameter.
  if (adgroupIDs.empty()) return fail("adgroup_ids is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).list("adgroup_ids", adgroupIDs);
  return q.take();
}

// The two endpoints take the same query.
Result<core::Query> BuildBudgetRecommendQuery(std::string_view advertiserID, const std::vector<std::string>& adgroupIDs) {
  // Because this delegates to the bid builder, its errors name the same fields.
  return BuildBidRecommendQuery(advertiserID, adgroupIDs);
}

Result<core::Answer<BidRecommendResponse>> RecommendBid(const core::Client& c, std::string_view advertiserID,
                                                        const std::vector<std::string>& adgroupIDs) {
  QZ_TRY_ASSIGN(auto query, BuildBidRecommendQuery(advertiserID, adgroupIDs));
  return core::decodeAnswer<BidRecommendResponse>(c.Get("/delivery/bid/recommend/", query));
}

Result<core::Answer<BudgetRecommendResponse>> RecommendBudget(const core::Client& c, std::string_view advertiserID,
                                                              const std::vector<std::string>& adgroupIDs) {
  QZ_TRY_ASSIGN(auto query, BuildBudgetRecommendQuery(advertiserID, adgroupIDs));
  return core::decodeAnswer<BudgetRecommendResponse>(c.Get("/delivery/budget/recommend/", query));
}

}  // namespace qz::api::delivery
