/*
 * Checks that a pixel transfer names both bc_id and pixel_code, then posts the request as JSON and
 * decodes the platform's answer.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Status PixelTransferRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (pixel_code.empty()) return fail("pixel_code is required");
  return {};
}

Result<core::Answer<PixelTransferResponse>> TransferPixel(const core::Client& c, const PixelTransferRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<PixelTransferResponse>(c.Post("/bc/pixel/transfer/", json::marshal(req)));
}

}  // namespace qz::api::bc
