/*
 * Changes the links between a pixel and advertisers by posting the request as JSON, and returns
 * the reply undecoded.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status PixelLinkUpdateRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (pixel_code.empty()) return fail("pixel_code is required");
  if (advertiser_ids.empty()) return fail("advertiser_ids is required (at least 1)");
  // Every advertiser id must be non-empty; for example, ["1", ""] fails with "advertiser_ids[1] is
  // empty" before relation_status is checked.
  for (size_t i = 0; i < advertiser_ids.size(); ++i)
    if (advertiser_ids[i].empty()) return fail("advertiser_ids[" + std::to_string(i) + "] is empty");
  if (relation_status.empty()) return fail("relation_status is required");
  return {};
}

Result<core::Data> UpdatePixelLink(const core::Client& c, const PixelLinkUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/bc/pixel/link/update/", json::marshal(req));
}

}  // namespace qz::api::bc
