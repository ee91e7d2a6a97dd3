/*
 * Validates a request that gives an advertiser exclusive authorization over a store and posts it
 * as JSON. The reply has no fields, so it is decoded with the ObjectOrNull policy.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Status ExclusiveAuthorizationCreateRequest::Validate() const {
  // The checks run store_id, store_authorized_bc_id, advertiser_id in that order, so a request
  // missing all three reports store_id.
  if (store_id.empty()) return fail("store_id is required");
  if (store_authorized_bc_id.empty()) return fail("store_authorized_bc_id is required");
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<ExclusiveAuthorizationCreateResponse>> CreateExclusiveAuthorization(
    const core::Client& c, const ExclusiveAuthorizationCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<ExclusiveAuthorizationCreateResponse>(
      c.Post("/ordala/exclusive_authorization/create/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::ordala
