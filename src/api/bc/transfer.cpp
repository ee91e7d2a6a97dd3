/*
 * Rejects a transfer without bc_id or transfer_type, then posts the body built by json::tryMarshal
 * and decodes the answer.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Status TransferRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (transfer_type.empty()) return fail("transfer_type is required");
  return {};
}

Result<core::Answer<TransferResponse>> Transfer(const core::Client& c, const TransferRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<TransferResponse>(c.Post("/bc/transfer/", json::tryMarshal(req)));
}

}  // namespace qz::api::bc
