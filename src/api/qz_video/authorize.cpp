/*
 * Requires advertiser_id and auth_code, leaves original_post_auth_code unchecked, and posts the
 * request as JSON to /qz_video/authorize/, decoding the answer with DataPolicy::ObjectOrNull.
 */
#include "api/qz_video/qz_video.hpp"

namespace qz::api::qz_video {

Status AuthorizeRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (auth_code.empty()) return fail("auth_code is required");
  return {};
}

Result<core::Answer<AuthorizeResponse>> Authorize(const core::Client& c, const AuthorizeRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AuthorizeResponse>(c.Post("/qz_video/authorize/", json::marshal(req)),
                                               core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::qz_video
