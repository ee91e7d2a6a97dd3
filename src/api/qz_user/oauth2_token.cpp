/*
 * Checks the five fields of an authorization-code exchange in order and passes the request to
 * issueToken for /qz_user/oauth2/token/. A token issued from the single-use code is therefore kept
 * even if it does not decode.
 */
#include "api/qz_user/qz_user.hpp"

namespace qz::api::qz_user {

Status OAuth2TokenRequest::Validate() const {
  if (client_id.empty()) return fail("client_id is required");
  if (client_secret.empty()) return fail("client_secret is required");
  if (grant_type.empty()) return fail("grant_type is required (authorization_code)");
  if (auth_code.empty()) return fail("auth_code is required");
  if (redirect_uri.empty()) return fail("redirect_uri is required");
  return {};
}

Result<Issued<OAuth2TokenResponse>> OAuth2Token(const core::Client& c, const OAuth2TokenRequest& req) {
  return issueToken<OAuth2TokenResponse>(c, "/qz_user/oauth2/token/", req);
}

}  // namespace qz::api::qz_user
