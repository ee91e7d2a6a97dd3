/*
 * Reads unpaid invoice data for one bc_id and invoice_type; both are required and become query
 * parameters for a GET whose reply is decoded.
 */
#include "api/bc/finance.hpp"

namespace qz::api::bc {

Result<core::Answer<InvoiceUnpaidGetResponse>> GetInvoiceUnpaid(const core::Client& c,
                                                                const InvoiceUnpaidGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.InvoiceType.empty()) return fail("invoice_type is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).set("invoice_type", req.InvoiceType);
  return core::decodeAnswer<InvoiceUnpaidGetResponse>(c.Get("/bc/invoice/unpaid/get/", q.query()));
}

}  // namespace qz::api::bc
