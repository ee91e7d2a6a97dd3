/*
 * Links one creator video to a campaign reached by invite link. The creator id, invite link and
 * video id must all be set before the request is marshalled and posted. The answer is decoded
 * under ObjectOrNull.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Status CreatorCampaignVideoLinkRequest::Validate() const {
  if (creator_id.empty()) return fail("creator_id is required");
  if (qzo_invite_link.empty()) return fail("qzo_invite_link is required");
  if (video_id.empty()) return fail("video_id is required");
  return {};
}

Result<core::Answer<CreatorCampaignVideoLinkResponse>> LinkCreatorCampaignVideo(
    const core::Client& c, const CreatorCampaignVideoLinkRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreatorCampaignVideoLinkResponse>(
      c.Post("/qzo/creator/campaign/video/link/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::qzo
