/*
 * Validates a music authorization request and sends it as a GET to /identity/music/authorization/,
 * decoding MusicAuthorizationResponse. Seven fields are required and checked in order, the first
 * missing one being the error reported; only the business center id is optional.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

Result<core::Query> BuildMusicAuthorizationQuery(const MusicAuthorizationRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.ItemID.empty()) return fail("item_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty()) return fail("identity_type is required (AUTH_CODE / QZ_USER / BC_AUTH_QZ)");
  // Locations is a list and needs at least one entry.
  if (req.Locations.empty()) return fail("locations is required (must match the locations used when creating the ad)");
  // Start and end times are checked only for being present; their format and order are not checked
  // here.
  if (req.StartTime.empty()) return fail("start_time is required (UTC, YYYY-MM-DD HH:MM:SS)");
  if (req.EndTime.empty()) return fail("end_time is required (UTC, YYYY-MM-DD HH:MM:SS)");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("item_id", req.ItemID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID)
      .list("locations", req.Locations)
      .set("start_time", req.StartTime)
      .set("end_time", req.EndTime);
  return q.take();
}

Result<core::Answer<MusicAuthorizationResponse>> GetMusicAuthorization(const core::Client& c,
                                                                       const MusicAuthorizationRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMusicAuthorizationQuery(req));
  return core::decodeAnswer<MusicAuthorizationResponse>(c.Get("/identity/music/authorization/", query));
}

}  // namespace qz::api::identity
