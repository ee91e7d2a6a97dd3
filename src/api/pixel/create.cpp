/*
 * Validates a CreateRequest, posts its JSON form to /pixel/create/ and decodes the new pixel.
 * advertiser_id is checked before pixel_name, and pixel_category is never required.
 */
#include "api/pixel/pixel.hpp"

namespace qz::api::pixel {

Status CreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (pixel_name.empty()) return fail("pixel_name is required");
  return {};
}

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateResponse>(c.Post("/pixel/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::pixel
