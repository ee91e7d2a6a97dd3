/*
 * Validates a request to remove custom anchor videos and posts it as a JSON body. The reply type
 * has no fields. Like the exclusive authorization create call, it is decoded with the ObjectOrNull
 * data policy rather than the default.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Status CustomAnchorVideoListDeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (store_id.empty()) return fail("store_id is required");
  if (store_authorized_bc_id.empty()) return fail("store_authorized_bc_id is required");
  if (custom_anchor_video_list.empty()) return fail("custom_anchor_video_list is required (max size 200)");
  return {};
}

Result<core::Answer<CustomAnchorVideoListDeleteResponse>> DeleteCustomAnchorVideoList(
    const core::Client& c, const CustomAnchorVideoListDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAnchorVideoListDeleteResponse>(
      c.Post("/ordala/creation/custom_anchor_video_list/delete/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::ordala
