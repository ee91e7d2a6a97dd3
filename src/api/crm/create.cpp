/*
 * Creates a CRM event set: Create runs Validate, then posts the JSON form of the request to
 * /crm/create/ and decodes the answer into CreateResponse.
 */
#include "api/crm/crm.hpp"

namespace qz::api::crm {

Status CreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (name.empty()) return fail("name is required");
  return {};
}

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateResponse>(c.Post("/crm/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::crm
