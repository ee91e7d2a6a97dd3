/*
 * Joins a creator to a campaign by invite link. Both strings are validated, then the request is
 * marshalled to JSON and posted. The answer is decoded under ObjectOrNull into a type with no
 * fields.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Status CreatorCampaignJoinRequest::Validate() const {
  if (creator_id.empty()) return fail("creator_id is required");
  if (qzo_invite_link.empty()) return fail("qzo_invite_link is required");
  return {};
}

Result<core::Answer<CreatorCampaignJoinResponse>> JoinCreatorCampaign(const core::Client& c,
                                                                      const CreatorCampaignJoinRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreatorCampaignJoinResponse>(c.Post("/qzo/creator/campaign/join/", json::marshal(req)),
                                                         core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::qzo
