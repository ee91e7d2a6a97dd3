/*
 * Builds the video_id and qcm_account_id query for /qcm/qz_video/status/ and sends it.
 * GetQZVideoStatus builds its query through BuildQZVideoStatusQuery, so an empty id fails before
 * any request is made.
 */
#include "api/qcm/qcm.hpp"

namespace qz::api::qcm {

Result<core::Query> BuildQZVideoStatusQuery(const QZVideoStatusRequest& req) {
  if (req.VideoID.empty()) return fail("video_id is required");
  if (req.QCMAccountID.empty()) return fail("qcm_account_id is required");
  core::QueryBuilder q;
  q.set("video_id", req.VideoID).set("qcm_account_id", req.QCMAccountID);
  return q.take();
}

Result<core::Answer<QZVideoStatusResponse>> GetQZVideoStatus(const core::Client& c, const QZVideoStatusRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQZVideoStatusQuery(req));
  return core::decodeAnswer<QZVideoStatusResponse>(c.Get("/qcm/qz_video/status/", query));
}

}  // namespace qz::api::qcm
