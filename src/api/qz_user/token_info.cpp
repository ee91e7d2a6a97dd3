/*
 * Requires app_id and the user access_token and posts them, without an Access-Token header, to
 * /qz_user/token_info/get/. It decodes the token's app, creator and scope.
 */
#include "api/qz_user/qz_user.hpp"

namespace qz::api::qz_user {

Status GetTokenInfoRequest::Validate() const {
  if (app_id.empty()) return fail("app_id is required");
  if (access_token.empty()) return fail("access_token is required (Quazel user OAuth token, not Marketing API token)");
  return {};
}

Result<core::Answer<GetTokenInfoResponse>> GetTokenInfo(const core::Client& c, const GetTokenInfoRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<GetTokenInfoResponse>(c.PostNoAuth("/qz_user/token_info/get/", json::marshal(req)));
}

}  // namespace qz::api::qz_user
