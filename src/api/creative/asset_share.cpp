/*
 * Requires an advertiser, at least one material and at least one target advertiser, then posts the
 * request as JSON and decodes the answer.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Status AssetShareRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  // Only an empty list fails here; a list of any length passes.
  if (material_ids.empty()) return fail("material_ids is required (1-20)");
  if (shared_advertiser_ids.empty()) return fail("shared_advertiser_ids is required (1-10)");
  return {};
}

Result<core::Answer<AssetShareResponse>> ShareAsset(const core::Client& c, const AssetShareRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AssetShareResponse>(c.Post("/creative/asset/share/", json::marshal(req)));
}

}  // namespace qz::api::creative
