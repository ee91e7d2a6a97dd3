/*
 * Validates a custom anchor video list lookup and sends it as a POST body rather than a query. The
 * reply is decoded into a page of video items.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Status CustomAnchorVideoListGetRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (store_id.empty()) return fail("store_id is required");
  if (store_authorized_bc_id.empty()) return fail("store_authorized_bc_id is required");
  // Only emptiness is checked; the value itself is not compared against any set.
  if (creative_source.empty()) return fail("creative_source is required (CUSTOMIZED)");
  return {};
}

Result<core::Answer<CustomAnchorVideoListGetResponse>> GetCustomAnchorVideoList(
    const core::Client& c, const CustomAnchorVideoListGetRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CustomAnchorVideoListGetResponse>(
      c.Post("/ordala/creation/custom_anchor_video_list/get/", json::marshal(req)));
}

}  // namespace qz::api::ordala
