/*
 * Creates a custom conversion. Validate checks the five required fields in order and returns at
 * the first empty one, and Create posts the request as JSON to /custom_conversion/create/ only
 * after it passes.
 */
#include "api/custom_conversion/custom_conversion.hpp"

namespace qz::api::custom_conversion {

Status CreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (name.empty()) return fail("name is required");
  if (event_source_type.empty()) return fail("event_source_type is required (PIXEL or APP)");
  if (event_source_id.empty()) return fail("event_source_id is required");
  if (rules.empty()) return fail("rules is required (1-10 items)");
  return {};
}

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateResponse>(c.Post("/custom_conversion/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::custom_conversion
