/*
 * Fetches one app from /app/info/ by advertiser_id and app_id, failing first on whichever of the
 * two is empty.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

Result<core::Answer<GetInfoResponse>> GetInfo(const core::Client& c, const GetInfoRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.AppID.empty()) return fail("app_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("app_id", req.AppID);
  return core::decodeAnswer<GetInfoResponse>(c.Get("/app/info/", q.query()));
}

}  // namespace qz::api::app
