#include "api/bc/finance.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Result<core::Query> BuildInvoiceGetQuery(const InvoiceGetRequest& req) {
  if (req.BcID.empty()) return fail("bc_id is required");
  if (req.InvoiceTypes.empty()) return fail("invoice_types is required");
  core::QueryBuilder q;
  q.set("bc_id", req.BcID).text("invoice_id", req.InvoiceID).text("invoice_title", req.InvoiceTitle);
  q.list("invoice_types", req.InvoiceTypes).list("pay_statuses", req.PayStatuses);
  q.text("start_time", req.StartTime).text("end_time", req.EndTime);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

namespace invoice_get {

// subject_id is a number that may arrive as text; a text that holds no number fails the
// decoding as it would for any number field.
Status checkSubjectIDs(const InvoiceGetResponse& resp) {
  for (const auto& inv : resp.list) {
    const std::string& id = inv.subject_id.value;
    if (id.empty()) continue;
    auto node = json::parse(id);
    if (!node || node->kind != json::Kind::Number)
      return fail(gofmt::sprintf("decode response: json: invalid number literal, trying to unmarshal %q into Number",
                                 json::marshal(id)));
  }
  return {};
}

}  // namespace invoice_get

Result<core::Answer<InvoiceGetResponse>> GetInvoice(const core::Client& c, const InvoiceGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildInvoiceGetQuery(req));
  // The subject ids are read here.
  QZ_TRY_ASSIGN(auto answer,
                core::decodeAnswer<InvoiceGetResponse>(c.Get("/bc/invoice/get/", query), core::Reads::Both));
  QZ_TRY(invoice_get::checkSubjectIDs(answer.response));
  return answer;
}

}  // namespace qz::api::bc
