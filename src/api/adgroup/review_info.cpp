/*
 * Builds the ad group review query from a required advertiser ID, a non-empty ad group list and a
 * language, and sends it to /adgroup/review_info/. It also resolves the rejected-ads flag from
 * whichever of its two keys was filled.
 */
#include "api/adgroup/adgroup.hpp"

namespace qz::api::adgroup {

bool AdGroupReview::ContainsRejectedAdsBool() const {
  // When both keys are present, contains_rejected_ads wins.
  if (contains_rejected_ads) return *contains_rejected_ads;
  if (contain_rejected_ads) return *contain_rejected_ads;
  return false;
}

Result<core::Query> BuildAdgroupReviewInfoQuery(const AdgroupReviewInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AdgroupIDs.empty()) return fail("adgroup_ids is required (max 20)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("adgroup_ids", req.AdgroupIDs).text("lang", req.Lang);
  return q.take();
}

Result<core::Answer<AdgroupReviewInfoResponse>> GetAdgroupReviewInfo(const core::Client& c,
                                                                     const AdgroupReviewInfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdgroupReviewInfoQuery(req));
  return core::decodeAnswer<AdgroupReviewInfoResponse>(c.Get("/adgroup/review_info/", query));
}

}  // namespace qz::api::adgroup
