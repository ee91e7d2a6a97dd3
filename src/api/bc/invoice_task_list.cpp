/*
 * Lists a business center's invoice tasks one page at a time: BuildInvoiceTaskListQuery checks the
 * request and builds the query, then ListInvoiceTask sends it and decodes the reply.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Query> BuildInvoiceTaskListQuery(const ListInvoiceTaskRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  // Runs before the builder, so an oversized page fails without a request being made.
  QZ_TRY(checkPageUpTo50(req.Page, req.PageSize));
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<ListInvoiceTaskResponse>> ListInvoiceTask(const core::Client& c, const ListInvoiceTaskRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInvoiceTaskListQuery(req));
  return core::decodeAnswer<ListInvoiceTaskResponse>(c.Get("/bc/invoice/task/list/", query));
}

}  // namespace qz::api::bc
