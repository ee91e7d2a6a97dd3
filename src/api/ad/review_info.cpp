/*
 * Builds the GET query for ad review status, sends it to /ad/review_info/ and can flatten the
 * decoded review map into a list. The query build fails on a missing advertiser or an empty ad
 * list.
 */
#include "api/ad/ad.hpp"

namespace qz::api::ad {

// Map keys are dropped, and the result has one entry per map entry.
std::vector<ReviewInfo> ReviewInfoResponse::Items() const {
  std::vector<ReviewInfo> items;
  items.reserve(ad_review_map.size());
  for (const auto& [id, info] : ad_review_map) items.push_back(info);
  return items;
}

Result<core::Query> BuildReviewInfoQuery(const ReviewInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AdIDs.empty()) return fail("ad_ids is required (1-100)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("ad_ids", req.AdIDs).text("lang", req.Lang);
  return q.take();
}

Result<core::Answer<ReviewInfoResponse>> GetReviewInfo(const core::Client& c, const ReviewInfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildReviewInfoQuery(req));
  return core::decodeAnswer<ReviewInfoResponse>(c.Get("/ad/review_info/", query));
}

}  // namespace qz::api::ad
