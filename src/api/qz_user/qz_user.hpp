// The platform's user OAuth endpoints (/qz_user/...): obtain, renew, revoke and inspect the
// user tokens of the organic account API. Token-less: the app's credentials travel in the
// JSON body and no Access-Token header is sent.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/api.hpp"

namespace qz::api::qz_user {

struct OAuth2TokenRequest {
  std::string client_id;
  std::string client_secret;
  std::string grant_type;
  std::string auth_code;
  std::string redirect_uri;
  Status Validate() const;
};
QZ_JSON(OAuth2TokenRequest, client_id, client_secret, grant_type, auth_code, redirect_uri)

struct OAuth2RefreshTokenRequest {
  std::string client_id;
  std::string client_secret;
  std::string grant_type;
  std::string refresh_token;
  Status Validate() const;
};
QZ_JSON(OAuth2RefreshTokenRequest, client_id, client_secret, grant_type, refresh_token)

struct OAuth2RevokeRequest {
  std::string client_id;
  std::string client_secret;
  std::string access_token;
  Status Validate() const;
};
QZ_JSON(OAuth2RevokeRequest, client_id, client_secret, access_token)

struct GetTokenInfoRequest {
  std::string app_id;
  std::string access_token;
  Status Validate() const;
};
QZ_JSON(GetTokenInfoRequest, app_id, access_token)

// The values a dry run of these requests masks.
inline constexpr std::string_view secretKeys[] = {"client_secret", "refresh_token", "access_token"};

struct OAuth2TokenResponse {
  std::string access_token, token_type, scope;
  json::Int expires_in;
  std::string refresh_token;
  json::Int refresh_token_expires_in;
  std::string open_id;
};
QZ_JSON(OAuth2TokenResponse, access_token, token_type, scope, expires_in, refresh_token, refresh_token_expires_in,
        open_id)

struct OAuth2RefreshTokenResponse {
  std::string access_token, token_type, scope;
  json::Int expires_in;
  std::string refresh_token;
  json::Int refresh_token_expires_in;
  std::string open_id;
};
QZ_JSON(OAuth2RefreshTokenResponse, access_token, token_type, scope, expires_in, refresh_token,
        refresh_token_expires_in, open_id)

struct OAuth2RevokeResponse {};
QZ_JSON_FIELDS(OAuth2RevokeResponse)

struct GetTokenInfoResponse {
  std::string app_id, creator_id, scope;
};
QZ_JSON(GetTokenInfoResponse, app_id, creator_id, scope)

// An answer that issues a token: the raw `data` is kept even when it does not fit the record
// (`decoded` then holds "decode response: %w" and the record is empty), so that a token the
// platform issued from a single-use code is never lost.
template <class T>
struct Issued : core::Answer<T> {
  Status decoded;
};

// Validate, post without a token, and keep the raw data whether or not it decodes. An answer
// without `data` has nothing to keep: "decode response: unexpected end of JSON input".
template <class Resp, class Req>
Result<Issued<Resp>> issueToken(const core::Client& c, std::string_view path, const Req& req) {
  QZ_TRY(req.Validate());
  QZ_TRY_ASSIGN(core::Data raw, c.PostNoAuth(path, json::marshal(req)));
  Issued<Resp> out;
  out.raw = std::move(raw);
  if (auto st = json::decodeInto(out.raw, out.response); !st) {
    if (out.raw.empty()) return failWrap("decode response", st.error());
    out.response = Resp{};
    out.decoded = failWrap("decode response", st.error());
  }
  return out;
}

Result<Issued<OAuth2TokenResponse>> OAuth2Token(const core::Client& c, const OAuth2TokenRequest& req);
Result<Issued<OAuth2RefreshTokenResponse>> OAuth2RefreshToken(const core::Client& c,
                                                              const OAuth2RefreshTokenRequest& req);
Result<core::Answer<OAuth2RevokeResponse>> OAuth2Revoke(const core::Client& c, const OAuth2RevokeRequest& req);
Result<core::Answer<GetTokenInfoResponse>> GetTokenInfo(const core::Client& c, const GetTokenInfoRequest& req);

}  // namespace qz::api::qz_user
