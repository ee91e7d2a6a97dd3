/*
 * Checks that all four fields of a refresh-token request are non-empty and hands the request to
 * issueToken. issueToken validates it, posts it without an access token to
 * /qz_user/oauth2/refresh_token/ and keeps the raw data even when decoding fails.
 */
#include "api/qz_user/qz_user.hpp"

namespace qz::api::qz_user {

Status OAuth2RefreshTokenRequest::Validate() const {
  if (client_id.empty()) return fail("client_id is required");
  if (client_secret.empty()) return fail("client_secret is required");
  if (grant_type.empty()) return fail("grant_type is required (refresh_token)");
  if (refresh_token.empty()) return fail("refresh_token is required");
  return {};
}

Result<Issued<OAuth2RefreshTokenResponse>> OAuth2RefreshToken(const core::Client& c,
                                                              const OAuth2RefreshTokenRequest& req) {
  return issueToken<OAuth2RefreshTokenResponse>(c, "/qz_user/oauth2/refresh_token/", req);
}

}  // namespace qz::api::qz_user
