/*
 * Validates an UpdateAppRequest for advertiser_id and app_id, then posts its JSON encoding to
 * /app/update/ and decodes the reply.
 */
#include "api/app/app.hpp"

namespace qz::api::app {

Status UpdateAppRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (app_id.empty()) return fail("app_id is required");
  return {};
}

Result<core::Answer<UpdateAppResponse>> UpdateApp(const core::Client& c, const UpdateAppRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateAppResponse>(c.Post("/app/update/", json::tryMarshal(req)));
}

}  // namespace qz::api::app
