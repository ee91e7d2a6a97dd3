/*
 * Builds the /auvana/ad/review_info/ query from an advertiser and a non-empty ad id list, adding
 * lang and an extra_info_setting, then fetches and decodes the review records.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Result<core::Query> BuildAdReviewInfoQuery(const AdReviewInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AuvanaAdIDs.empty()) return fail("auvana_ad_ids is required (max 100)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).list("auvana_ad_ids", req.AuvanaAdIDs).text("lang", req.Lang);
  // extra_info_setting goes through filtering, so it follows the same absent-or-{} rule that
  // applyFilteringJSON follows for the filtering key.
  q.filtering("extra_info_setting", req.ExtraInfoSetting);
  return q.take();
}

Result<core::Answer<AdReviewInfoResponse>> GetAdReviewInfo(const core::Client& c, const AdReviewInfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdReviewInfoQuery(req));
  return core::decodeAnswer<AdReviewInfoResponse>(c.Get("/auvana/ad/review_info/", query));
}

}  // namespace qz::api::auvana
