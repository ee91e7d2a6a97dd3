/*
 * Fetches recommended videos for a creator-marketplace account with a GET. Only qcm_account_id is
 * checked; the id lists, time and objective type go straight to the query builder's list and text
 * helpers.
 */
#include "api/flarix_ad/flarix_ad.hpp"

namespace qz::api::flarix_ad {

Result<core::Query> BuildRecommendQuery(const RecommendRequest& req) {
  if (req.QCMAccountID.empty()) return fail("qcm_account_id is required");
  core::QueryBuilder q;
  q.set("qcm_account_id", req.QCMAccountID)
      .list("video_ids", req.VideoIDs)
      .list("exclude_video_ids", req.ExcludeVideoIDs)
      .text("time", req.Time)
      .text("objective_type", req.ObjectiveType);
  return q.take();
}

Result<core::Answer<RecommendResponse>> GetRecommend(const core::Client& c, const RecommendRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildRecommendQuery(req));
  return core::decodeAnswer<RecommendResponse>(c.Get("/flarix_ad/recommend/", query));
}

}  // namespace qz::api::flarix_ad
