/*
 * Checks an image edit request, which needs an advertiser, an image and positive sizes, then posts
 * it as JSON.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Status ImageEditRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (image_id.empty()) return fail("image_id is required");
  // 0, the default, fails too, so both sizes must be set.
  if (width <= 0) return fail("width is required (>0)");
  if (height <= 0) return fail("height is required (>0)");
  return {};
}

Result<core::Answer<ImageEditResponse>> EditImage(const core::Client& c, const ImageEditRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<ImageEditResponse>(c.Post("/creative/image/edit/", json::marshal(req)));
}

}  // namespace qz::api::creative
