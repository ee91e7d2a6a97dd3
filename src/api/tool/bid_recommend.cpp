/*
 * Asks for a bid recommendation. Validate checks the advertiser, objective, locations and
 * conversion event in that order. RecommendBid POSTs the whole request as JSON to
 * /tool/bid/recommend/ only after it passes.
 */
#include "api/tool/tool.hpp"
#include "core/gofmt.hpp"

namespace qz::api::tool {

Status BidRecommendRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (objective_type.empty()) return fail("objective_type is required (TRAFFIC or WEB_CONVERSIONS)");
  if (!oneOf(bidRecommendObjectives, objective_type))
    return fail(gofmt::sprintf("objective_type %q invalid; want TRAFFIC or WEB_CONVERSIONS", objective_type));
  // At least one location is needed, and each entry must be non-empty; {"1",""} fails at index 1.
  if (location_ids.empty()) return fail("location_ids is required (at least 1)");
  for (size_t i = 0; i < location_ids.size(); ++i)
    if (location_ids[i].empty()) return fail(gofmt::sprintf("location_ids[%d] is empty", static_cast<int64_t>(i)));
  if (external_action.empty()) return fail("external_action is required (the conversion event)");
  return {};
}

Result<core::Answer<BidRecommendResponse>> RecommendBid(const core::Client& c, const BidRecommendRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<BidRecommendResponse>(c.Post("/tool/bid/recommend/", json::marshal(req)));
}

}  // namespace qz::api::tool
