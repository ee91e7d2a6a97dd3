/*
 * Builds the query for an identity's live data and sends it as a GET to /identity/live/get/. Only
 * the advertiser, identity id and type are checked; the business center id and cursor are optional
 * text parameters.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

Result<core::Query> BuildLiveGetQuery(const LiveGetRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty()) return fail("identity_type is required (QZ_USER / BC_AUTH_QZ)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID)
      .text("cursor", req.Cursor);
  return q.take();
}

Result<core::Answer<LiveGetResponse>> GetLive(const core::Client& c, const LiveGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildLiveGetQuery(req));
  return core::decodeAnswer<LiveGetResponse>(c.Get("/identity/live/get/", query));
}

}  // namespace qz::api::identity
