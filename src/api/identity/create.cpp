/*
 * Creates an identity by posting the request as JSON after Validate finds an advertiser id and a
 * display name; image_uri may stay empty.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

Status CreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (display_name.empty()) return fail("display_name is required");
  return {};
}

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateResponse>(c.Post("/identity/create/", json::marshal(req)));
}

}  // namespace qz::api::identity
