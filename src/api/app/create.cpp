/*
 * Validates a CreateAppRequest for its two required fields, then posts its JSON encoding to
 * /app/create/ and decodes the reply into a CreateAppResponse.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

Status CreateAppRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (download_url.empty()) return fail("download_url is required");
  return {};
}

Result<core::Answer<CreateAppResponse>> CreateApp(const core::Client& c, const CreateAppRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateAppResponse>(c.Post("/app/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::app
