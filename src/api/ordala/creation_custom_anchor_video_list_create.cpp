/*
 * Validates a request to add custom anchor videos and posts it as a JSON body. Any items the
 * service refuses come back in the answer's failure list.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Status CustomAnchorVideoListCreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (store_id.empty()) return fail("store_id is required");
  if (store_authorized_bc_id.empty()) return fail("store_authorized_bc_id is required");
  // The three IDs are checked before the list, so a request missing several fields reports the
  // first missing ID.
  if (custom_anchor_video_list.empty()) return fail("custom_anchor_video_list is required (max size 200)");
  return {};
}

Result<core::Answer<CustomAnchorVideoListCreateResponse>> CreateCustomAnchorVideoList(
    const core::Client& c, const CustomAnchorVideoListCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAnchorVideoListCreateResponse>(
      c.Post("/ordala/creation/custom_anchor_video_list/create/", json::marshal(req)));
}

}  // namespace qz::api::ordala
