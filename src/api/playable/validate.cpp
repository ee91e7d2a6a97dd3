/*
 * Requires advertiser_id and playable_id, sends both as GET query parameters to
 * /playable/validate/ and decodes the playable's status and any fail_message.
 */
#include "api/playable/playable.hpp"

namespace qz::api::playable {

Result<core::Answer<ValidateResponse>> Validate(const core::Client& c, const ValidateRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.PlayableID.empty()) return fail("playable_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("playable_id", req.PlayableID);
  return core::decodeAnswer<ValidateResponse>(c.Get("/playable/validate/", q.query()));
}

}  // namespace qz::api::playable
