#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace invoice_unpaid_get {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kInvoiceType{.name = "invoice-type", .usage = "Invoice type: RECON (reconciliation invoice)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kInvoiceType};

constexpr std::string_view kLong = R"(Get the total unpaid amount of a Business Center's invoices.

Required:
  --bc-id          Business Center ID
  --invoice-type   RECON (the reconciliation invoice)

The caller needs the Finance Manager or Finance Analyst role on the Business Center.

Example:
  qzcli bc invoice unpaid-get --bc-id=7000000000000000001 --invoice-type=RECON)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewClient(ctx));
  QZ_TRY_ASSIGN(auto answer,
                api::bc::GetInvoiceUnpaid(s.client, {.BcID = ctx.str(kBcID), .InvoiceType = ctx.str(kInvoiceType)}));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  if (const auto& r = answer.response.result) gofmt::outf("unpaid=%.2f %s\n", r->amount, r->currency_code);
  else io::outln("(no result)");
  return {};
}

}  // namespace invoice_unpaid_get

QZ_COMMAND(invoiceUnpaidGetCmd, {
    .use = "unpaid-get",
    .short_help = "Get total unpaid amount of a BC (GET /bc/invoice/unpaid/get/)",
    .long_help = invoice_unpaid_get::kLong,
    .flags = invoice_unpaid_get::kFlags,
    .run = invoice_unpaid_get::run,
});

}  // namespace qz::cmd::bc
