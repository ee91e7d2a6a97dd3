/*
 * Requests a Business Center authorization QR code: only bc_id is required, is_ads_only_mode is
 * optional, and the request goes as a JSON POST.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status AccountAuthorizationRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  return {};
}

Result<core::Answer<AccountAuthorizationResponse>> GetAccountAuthorization(const core::Client& c,
                                                                          const AccountAuthorizationRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AccountAuthorizationResponse>(c.Post("/bc/asset/account/authorization/", json::marshal(req)));
}

}  // namespace qz::api::bc
