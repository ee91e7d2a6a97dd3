/*
 * Downloads one invoice through a hand-written run function rather than a generic wrapper. It
 * opens a session, calls api::bc::DownloadInvoice with the bc and invoice ids and the --out path,
 * and hands the result to download::writeRequiredOut with a ready-made summary line. The --out
 * value goes to both the API call and the writer, so the handling of '-' is left to those two
 * callees.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/download.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace invoice_download {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kInvoiceID{.name = "invoice-id", .usage = "Invoice ID (see 'bc invoice get')", .required = true};
// Marked required, so there is no default destination. The value is used unchanged both in the
// request call and in the writer.
constexpr cli::Flag kOut{.name = "out", .usage = "Output path; '-' = stdout", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kInvoiceID, &kOut};

constexpr std::string_view kLong = R"(Download one invoice as a PDF file, in a single synchronous request.

Required:
  --bc-id        Business Center ID
  --invoice-id   Invoice ID (find it with 'qzcli bc invoice get')
  --out          Path of the file to write, or '-' to write only the file's bytes to stdout

The file is written with mode 0644, replacing an existing one; a failed download leaves an
existing file as it was. The result ({"bytes","content_type","path"}) is printed on stdout, or
with --human a line on stderr. The caller needs the Finance Manager or Finance Analyst role on
the Business Center. For batches of invoices use 'qzcli bc task create --download-type=INVOICE_BATCH'.

Example:
  qzcli bc invoice download --bc-id=7000000000000000001 --invoice-id=123 --out=invoice-123.pdf)";

Status run(cli::Ctx& ctx) {
  // Any failure from cli::Open ends run before a request is built, so no download is attempted
  // without a client.
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  // Held by reference because the invoice id appears both in the request and in the summary
  // message.
  const std::string& invoiceID = ctx.str(kInvoiceID);
  const std::string& out = ctx.str(kOut);
  // The out path is passed to the API call as well as to the writer. The result r supplies the
  // byte count used in the summary.
  QZ_TRY_ASSIGN(auto r, api::bc::DownloadInvoice(s.client, {.BcID = ctx.str(kBcID), .InvoiceID = invoiceID}, out));
  // The summary is formatted before writeRequiredOut runs and is passed along with ctx.human().
  // For example, invoice 123 saved to invoice-123.pdf at 5120 bytes reads 'saved invoice 123 ->
  // invoice-123.pdf (5120 bytes)'.
  return download::writeRequiredOut(out, r, ctx.human(),
                                    gofmt::sprintf("saved invoice %s -> %s (%d bytes)", invoiceID, out, r.bytes));
}

}  // namespace invoice_download

QZ_COMMAND(invoiceDownloadCmd, {
    .use = "download",
    .short_help = "Download an invoice PDF synchronously (GET /bc/invoice/download/)",
    .long_help = invoice_download::kLong,
    .flags = invoice_download::kFlags,
    .run = invoice_download::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
