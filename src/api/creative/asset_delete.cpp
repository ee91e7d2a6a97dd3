/*
 * Checks and posts an asset deletion. It needs an advertiser, accepts video ids, image ids or
 * both, and refuses a request whose two lists are both empty.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Status AssetDeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (video_ids.empty() && image_ids.empty()) return fail("at least one of video_ids or image_ids must be provided");
  return {};
}

Result<core::Answer<AssetDeleteResponse>> DeleteAsset(const core::Client& c, const AssetDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AssetDeleteResponse>(c.Post("/creative/asset/delete/", json::marshal(req)));
}

}  // namespace qz::api::creative
