/*
 * Validates a video anchors lookup for a set of post item IDs and posts it as a JSON body. The
 * reply is decoded into the products anchored to each video.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Status ShopVideoVideoAnchorsRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (store_id.empty()) return fail("store_id is required");
  if (store_authorized_bc_id.empty()) return fail("store_authorized_bc_id is required");
  // item_ids is omitted from the JSON when empty, so this check ensures the key is always sent.
  if (item_ids.empty()) return fail("item_ids is required (max 20)");
  return {};
}

Result<core::Answer<ShopVideoVideoAnchorsResponse>> GetShopVideoVideoAnchors(const core::Client& c,
                                                                             const ShopVideoVideoAnchorsRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<ShopVideoVideoAnchorsResponse>(
      c.Post("/ordala/creation/shop_video/video_anchors/", json::marshal(req)));
}

}  // namespace qz::api::ordala
