/*
 * Checks the four required fields of a bid recommendation request and turns it into a GET query.
 * The call then decodes the returned ROAS bid and budget.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildBidRecommendQuery(const BidRecommendRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.StoreID.empty()) return fail("store_id is required");
  if (req.ShoppingAdsType.empty()) return fail("shopping_ads_type is required (PRODUCT / LIVE)");
  if (req.OptimizationGoal.empty()) return fail("optimization_goal is required (VALUE)");
  core::QueryBuilder q;
  // Item group IDs and the identity ID are optional. They go in through list and text, unlike the
  // four required values set first.
  q.set("advertiser_id", req.AdvertiserID)
      .set("store_id", req.StoreID)
      .set("shopping_ads_type", req.ShoppingAdsType)
      .set("optimization_goal", req.OptimizationGoal)
      .list("item_group_ids", req.ItemGroupIDs)
      .text("identity_id", req.IdentityID);
  return q.take();
}

Result<core::Answer<BidRecommendResponse>> RecommendBid(const core::Client& c, const BidRecommendRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildBidRecommendQuery(req));
  return core::decodeAnswer<BidRecommendResponse>(c.Get("/ordala/bid/recommend/", query));
}

}  // namespace qz::api::ordala
