/*
 * Deletes an identity by posting all three request fields as JSON, then decodes the reply into the
 * field-less DeleteResponse under DataPolicy::ObjectOrNull.
 */
#include "api/identity/identity.hpp"

namespace qz::api::identity {

Status DeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (identity_id.empty()) return fail("identity_id is required");
  // Only presence is checked; any non-empty identity_type is passed on.
  if (identity_type.empty()) return fail("identity_type is required (currently only CUSTOMIZED_USER per docs)");
  return {};
}

Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<DeleteResponse>(c.Post("/identity/delete/", json::marshal(req)),
                                            core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::identity
