/*
 * Fetches the total unpaid invoice amount of a Business Center. call sends the bc id and invoice
 * type to api::bc::GetInvoiceUnpaid, and cli::Answered pairs it with human. human prints either
 * one amount line or a placeholder.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace invoice_unpaid_get {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// Required, and its usage names RECON as the value. Any other string is passed through unchecked.
constexpr cli::Flag kInvoiceType{.name = "invoice-type", .usage = "Invoice type: RECON (reconciliation invoice)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kInvoiceType};

constexpr std::string_view kLong = R"(Get the total unpaid amount of a Business Center's invoices.

Required:
  --bc-id          Business Center ID
  --invoice-type   RECON (the reconciliation invoice)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc invoice unpaid-get --bc-id=7000000000000000001 --invoice-type=RECON)";

// Both flags are copied as read, and the API result is returned as is.
Result<core::Answer<api::bc::InvoiceUnpaidGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::bc::GetInvoiceUnpaid(s.client, {.BcID = ctx.str(kBcID), .InvoiceType = ctx.str(kInvoiceType)});
}

Status human(const api::bc::InvoiceUnpaidGetResponse& resp) {
  // result is tested before it is read, so a response without it prints '(no result)'. Otherwise
  // an amount of 250 in EUR prints 'unpaid=250.00 EUR'.
  if (const auto& r = resp.result)
    gofmt::outf("unpaid=%.2f %s\n", r->amount, r->currency_code);
  else io::outln("(no result)");
  return {};
}

}  // namespace invoice_unpaid_get

QZ_COMMAND(invoiceUnpaidGetCmd, {
    .use = "unpaid-get",
    .short_help = "Get total unpaid amount of a BC (GET /bc/invoice/unpaid/get/)",
    .long_help = invoice_unpaid_get::kLong,
    .flags = invoice_unpaid_get::kFlags,
    .run = cli::Answered<invoice_unpaid_get::call, invoice_unpaid_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
