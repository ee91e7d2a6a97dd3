/*
 * Validates a request for an identity's native series and sends it as a GET to
 * /identity/native_series/get/. The type must be present and in nativeSeriesIdentityTypes, be
 * paired with a business center id when it is kBCAuthQZ, and count and cursor must lie in range
 * before anything is sent.
 */
#include "api/identity/identity.hpp"
#include "core/gofmt.hpp"

namespace qz::api::identity {

Result<core::Query> BuildNativeSeriesQuery(const ListNativeSeriesRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.IdentityID.empty()) return fail("identity_id is required");
  if (req.IdentityType.empty()) return fail("identity_type is required (QZ_USER or BC_AUTH_QZ)");
  // The presence check comes first so an empty type gets its own message; %q quotes the rejected
  // value.
  if (!core::oneOf(nativeSeriesIdentityTypes, req.IdentityType))
    return fail(gofmt::sprintf("identity_type %q invalid; want QZ_USER or BC_AUTH_QZ", req.IdentityType));
  QZ_TRY(checkBCPairing(req.IdentityType, req.IdentityAuthorizedBcID));
  // Count -1 or 101 fails; 0 and 100 pass.
  if (req.Count < 0 || req.Count > 100) return fail(gofmt::sprintf("count must be 1-100, got %d", req.Count));
  // Any negative cursor fails; 0 passes.
  if (req.Cursor < 0) return fail(gofmt::sprintf("cursor must be ≥0, got %d", req.Cursor));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID)
      .set("identity_id", req.IdentityID)
      .set("identity_type", req.IdentityType)
      .text("identity_authorized_bc_id", req.IdentityAuthorizedBcID)
      .positive("cursor", req.Cursor)
      .positive("count", req.Count);
  return q.take();
}

Result<core::Answer<ListNativeSeriesResponse>> ListNativeSeries(const core::Client& c,
                                                                const ListNativeSeriesRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildNativeSeriesQuery(req));
  return core::decodeAnswer<ListNativeSeriesResponse>(c.Get("/identity/native_series/get/", query));
}

}  // namespace qz::api::identity
