/*
 * Creates an offline event set: the request is validated, marshaled to JSON and posted to
 * /offline/create/, and the answer yields the new event_set_id.
 */
#include "api/offline/offline.hpp"

namespace qz::api::offline {

// Maps an unset flag to "n/a", so a set that does not report auto_tracking is shown apart from one
// reporting false.
std::string_view autoTrackingText(const std::optional<bool>& v) {
  if (!v) return "n/a";
  return *v ? "true" : "false";
}

Status CreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (name.empty()) return fail("name is required");
  return {};
}

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateResponse>(c.Post("/offline/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::offline
