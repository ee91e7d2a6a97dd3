/*
 * Builds the advertiser_id and auth_code query and fetches what an authorization code points to
 * from /qz_video/info/. GetInfo goes through BuildInfoQuery, so both ids are checked first.
 */
#include "api/qz_video/qz_video.hpp"

namespace qz::api::qz_video {

Result<core::Query> BuildInfoQuery(const InfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AuthCode.empty()) return fail("auth_code is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("auth_code", req.AuthCode);
  return q.take();
}

Result<core::Answer<InfoResponse>> GetInfo(const core::Client& c, const InfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInfoQuery(req));
  return core::decodeAnswer<InfoResponse>(c.Get("/qz_video/info/", query));
}

}  // namespace qz::api::qz_video
