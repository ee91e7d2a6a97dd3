/*
 * Creates an invoice task by posting the whole request as JSON and decoding the reply.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Status CreateInvoiceTaskRequest::Validate() const {
  if (bc_id.empty()) return fail("bc_id is required");
  if (download_type.empty()) return fail("download_type is required");
  return {};
}

Result<core::Answer<CreateInvoiceTaskResponse>> CreateInvoiceTask(const core::Client& c,
                                                                  const CreateInvoiceTaskRequest& req) {
  // Validate requires bc_id and download_type, so a request missing either fails locally with no
  // network call.
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateInvoiceTaskResponse>(c.Post("/bc/invoice/task/create/", json::marshal(req)));
}

}  // namespace qz::api::bc
