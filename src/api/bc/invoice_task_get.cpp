/*
 * Fetches one invoice task by bc_id and task_id, both required, sending them as query parameters
 * to /bc/invoice/task/get/ and decoding the reply.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Answer<GetInvoiceTaskResponse>> GetInvoiceTask(const core::Client& c, const GetInvoiceTaskRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.TaskID.empty()) return fail("task_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("task_id", req.TaskID);
  return core::decodeAnswer<GetInvoiceTaskResponse>(c.Get("/bc/invoice/task/get/", q.query()));
}

}  // namespace qz::api::bc
