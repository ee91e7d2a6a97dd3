/*
 * Validates an identity info request and sends it as a GET to /identity/info/, decoding the answer
 * as InfoResponse; GetInfo sends nothing when BuildInfoQuery fails.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

Result<core::Query> BuildInfoQuery(const InfoRequest& req) {
  // The checks run in order and the first failure is returned, so a request missing both
  // advertiser_id and identity_id reports only advertiser_id.
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty())
    return fail("identity_type is required (CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ)");
  // Passes for every type but kBCAuthQZ, which also needs IdentityAuthorizedBcID.
  QZ_TRY(checkBCPairing(req.IdentityType, req.IdentityAuthorizedBcID));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID);
  return q.take();
}

Result<core::Answer<InfoResponse>> GetInfo(const core::Client& c, const InfoRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInfoQuery(req));
  return core::decodeAnswer<InfoResponse>(c.Get("/identity/info/", query));
}

}  // namespace qz::api::identity
