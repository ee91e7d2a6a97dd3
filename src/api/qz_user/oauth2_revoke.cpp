/*
 * Requires client_id, client_secret and the access_token to revoke. It then posts the request body
 * without an Access-Token header to /qz_user/oauth2/revoke/, and the answer has no fields.
 */
#include "api/qz_user/qz_user.hpp"

namespace qz::api::qz_user {

Status OAuth2RevokeRequest::Validate() const {
  if (client_id.empty()) return fail("client_id is required");
  if (client_secret.empty()) return fail("client_secret is required");
  if (access_token.empty()) return fail("access_token is required (the Quazel user OAuth token to revoke)");
  return {};
}

Result<core::Answer<OAuth2RevokeResponse>> OAuth2Revoke(const core::Client& c, const OAuth2RevokeRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<OAuth2RevokeResponse>(c.PostNoAuth("/qz_user/oauth2/revoke/", json::marshal(req)));
}

}  // namespace qz::api::qz_user
