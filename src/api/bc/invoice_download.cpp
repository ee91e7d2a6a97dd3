/*
 * Saves one invoice file to out; bc_id and invoice_id are both required and are sent as query
 * parameters, so an empty one fails before any request.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<download::Downloaded> DownloadInvoice(const core::Client& c, const InvoiceDownloadRequest& req,
                                             const std::string& out) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.InvoiceID.empty()) return fail("invoice_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("invoice_id", req.InvoiceID);
  return download::Get(c, kInvoiceDownloadPath, q.query(), download::OnJSONSuccess::Refuse, out);
}

}  // namespace qz::api::bc
