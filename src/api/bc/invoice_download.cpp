#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<download::Downloaded> DownloadInvoice(const core::Client& c, const InvoiceDownloadRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.InvoiceID.empty()) return fail("invoice_id is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("invoice_id", req.InvoiceID);
  QZ_TRY_ASSIGN(auto answer, c.GetRaw(kInvoiceDownloadPath, q.query()));
  return download::Parse(answer, kInvoiceDownloadPath, download::OnJSONSuccess::Refuse);
}

}  // namespace qz::api::bc
