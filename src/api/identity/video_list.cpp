/*
 * Validates a request for an identity's videos and sends it as a GET to /identity/video/get/.
 * Required fields, the business center pairing and the keyword rule are checked in that order.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

Result<core::Query> BuildListVideosQuery(const ListVideosRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty()) return fail("identity_type is required");
  QZ_TRY(checkBCPairing(req.IdentityType, req.IdentityAuthorizedBcID));
  // A keyword with any type other than kAuthCode fails; an empty keyword passes with every type.
  if (!req.Keyword.empty() && req.IdentityType != kAuthCode)
    return fail("keyword is only allowed when identity_type=AUTH_CODE");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID)
      .text("item_type", req.ItemType)
      .text("keyword", req.Keyword)
      .text("cursor", req.Cursor)
      .positive("count", req.Count);
  return q.take();
}

Result<core::Answer<ListVideosResponse>> ListVideos(const core::Client& c, const ListVideosRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildListVideosQuery(req));
  return core::decodeAnswer<ListVideosResponse>(c.Get("/identity/video/get/", query));
}

}  // namespace qz::api::identity
