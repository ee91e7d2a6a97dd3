/*
 * Drives the bc invoice get, unpaid-get and download commands through the shared case runner,
 * checking the request each one sends, the JSON or --human text it prints, and its exit status.
 * Query cases give either a full argument list or a prefix plus per-case flags. A canned reply
 * from Reply::ok or Reply::raw stands in for the server. Download cases also name an output file
 * and check its contents before and after the run, which covers both writing the file and leaving
 * it untouched on failure.
 */
#include <gtest/gtest.h>

#include "cmd/bc_finance/finance_test_util.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc_finance;

// This base has no --invoice-types, so refusal cases can append an empty one; kGet adds RECON,
// which every successful get needs.
const std::vector<std::string> kGetBase = {"bc", "invoice", "get", "--bc-id=B1"};
const std::vector<std::string> kGet = with(kGetBase, {"--invoice-types=RECON"});
const std::vector<std::string> kDownload = {"bc", "invoice", "download", "--bc-id=B1", "--invoice-id=I1"};

TEST(BcInvoiceGet, Query) {
  const std::string path = "/bc/invoice/get/";
  const std::string out = "{\n  \"list\": []\n}\n";
  // The first case names every query parameter, with empty values for the flags left unset; later
  // cases name only the parameters their flags change. A non-positive --page or --page-size is
  // dropped from the query rather than refused, and page_size 500 is sent unchanged.
  runCommandCases(
      {
          {kGet,
           query(path, {{"bc_id", "B1"},
                        {"invoice_types", R"(["RECON"])"},
                        {"pay_statuses", ""},
                        {"invoice_id", ""},
                        {"invoice_title", ""},
                        {"start_time", ""},
                        {"end_time", ""},
                        {"page", ""},
                        {"page_size", ""}}),
           0, out},
          {with(kGetBase, {"--invoice-types=RECON,CREDIT", "--pay-statuses", "UNPAID", "--pay-statuses", "PAID"}),
           query(path, {{"invoice_types", R"(["RECON","CREDIT"])"}, {"pay_statuses", R"(["UNPAID","PAID"])"}}), 0, out},
          {with(kGet, {"--start-time", "2026-01-01 00:00:00", "--invoice-id=I", "--invoice-title=T"}),
           query(
               path,
               {{"start_time", "2026-01-01 00:00:00"}, {"end_time", ""}, {"invoice_id", "I"}, {"invoice_title", "T"}}),
           0, out},
          {with(kGet, {"--page=0", "--page-size=500"}), query(path, {{"page", ""}, {"page_size", "500"}}), 0, out},
          {with(kGet, {"--page=-1", "--page-size=-1"}), query(path, {{"page", ""}, {"page_size", ""}}), 0, out},
      },
      {.reply = Reply::ok(R"({"list":[]})"), .reply_path = path});
  // A later empty --bc-id= overrides the B1 in the prefix, so each refusal isolates a single
  // missing required value.
  runCommandCases({refused({"--invoice-types="}, "invoice_types is required"),
                   refused({"--invoice-types=RECON", "--bc-id="}, "bc_id is required")},
                  {.prefix = kGetBase});
}

// subject_id arrives once as a number larger than a signed 64-bit integer and once as a string,
// and both decode, though neither is printed. The second row shows absent fields printing empty
// and absent amounts as 0.00. The stderr page line is built from page_info.
TEST(BcInvoiceGet, HumanLayoutAndSubjectID) {
  runCommandCases(
      {
          {.args = kGet,
           .out = "I1  S1  type=RECON status=ISSUED pay=UNPAID amount=12.50 USD unpaid=2.00 due=2026-02-01\n"
                  "I2    type= status= pay= amount=0.00  unpaid=0.00 due=\n",
           .err = "page 1/1 (total=2)\n",
           .reply = Reply::ok(R"({"list":[
      {"invoice_id":"I1","serial_number":"S1","subject_id":12345678901234567890,"invoice_type":"RECON","status":"ISSUED",
       "pay_status":"UNPAID","amount":12.5,"currency_code":"USD","unpaid_amount":2,"due_date":"2026-02-01"},
      {"invoice_id":"I2","subject_id":"77"}],
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kGet, .err = "no invoices found\n", .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // A non-numeric string or a bool in subject_id makes decoding fail with status 1.
  runCommandCases(
      {
          {.args = kGet,
           .status = 1,
           .err = "Error: decode response: json: invalid number literal, trying to unmarshal \"\\\"abc\\\"\" into "
                  "Number\n",
           .reply = Reply::ok(R"({"list":[{"subject_id":"abc"}]})")},
          {.args = kGet,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal bool into Go struct field Invoice.list.subject_id of "
                  "type "
                  "FlexID\n",
           .reply = Reply::ok(R"({"list":[{"subject_id":true}]})")},
      },
      {.requests_unchecked = true});
}

TEST(BcInvoiceUnpaid, QueryAndHuman) {
  const std::vector<std::string> cmd = {"bc", "invoice", "unpaid-get", "--bc-id=B1", "--invoice-type=RECON"};
  runCommandCases({{{}, query("/bc/invoice/unpaid/get/", {{"bc_id", "B1"}, {"invoice_type", "RECON"}}), 0, "{}\n"}},
                  {.prefix = cmd});
  runCommandCases(
      {refused({"--bc-id="}, "bc_id is required"), refused({"--invoice-type="}, "invoice_type is required")},
      {.prefix = cmd});
  // 1234.567 prints as 1234.57, with two decimals; an empty object prints "(no result)".
  runCommandCases(
      {
          {.args = cmd,
           .out = "unpaid=1234.57 EUR\n",
           .reply = Reply::ok(R"({"result":{"currency_code":"EUR","amount":1234.567}})")},
          {.args = cmd, .out = "(no result)\n", .reply = Reply::ok("{}")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcInvoiceDownload, WritesTheFile) {
  // The length argument keeps the embedded NUL: built from the literal alone, the string would
  // stop after 9 bytes instead of 16.
  const std::string pdf = std::string("%PDF-1.4\n\0binary", 16);
  const Sent sent{.method = "GET", .path = "/bc/invoice/download/", .raw_query = "bc_id=B1&invoice_id=I1"};
  // {out} stands for the output file's path, both in the arguments and in the expected output.
  // Each earlier file content is replaced whole, whether it was longer or shorter, and the JSON
  // summary reports the byte count, content type and path.
  runCommandCases(
      {
          {.args = {"--out", "{out}"},
           .sent = sent,
           .out = "{\n  \"bytes\": 16,\n  \"content_type\": \"application/pdf\",\n  \"path\": \"{out}\"\n}\n",
           .reply = Reply::raw(200, "application/pdf", pdf),
           .file =
               OutFile{
                   .name = "inv.pdf", .before = "an older and much longer file that must be replaced", .bytes = pdf}},
          // No content type and an empty body: an empty file.
          {.args = {"--out", "{out}", "--human"},
           .sent = sent,
           .err = "saved invoice I1 -> {out} (0 bytes)\n",
           .reply = Reply::raw(200, "", ""),
           .file = OutFile{.name = "inv.pdf", .before = pdf, .bytes = ""}},
          // "-": the bytes alone, in both modes, and no file.
          {.args = {"--out=-"},
           .sent = sent,
           .out = pdf,
           .reply = Reply::raw(200, "application/pdf", pdf),
           .file = OutFile{}},
          {.args = {"--out=-", "--human"},
           .sent = sent,
           .out = pdf,
           .reply = Reply::raw(200, "application/pdf", pdf),
           .file = OutFile{}},
      },
      {.prefix = kDownload});
}

// Each failure runs against keep.pdf holding "previous" and expects those bytes to remain, so no
// error path truncates or rewrites the file.
TEST(BcInvoiceDownload, FailuresLeaveTheFileAlone) {
  // 400 bytes of invalid JSON: the error quotes only the first 300 and appends "...".
  const std::string big(400, 'x');
  auto failure = [](const Reply& reply, const std::string& err) {
    return CommandCase{.args = {"--out", "{out}"},
                       .sent = Sent{.method = "GET", .path = "/bc/invoice/download/"},
                       .status = 1,
                       .err = err,
                       .reply = reply,
                       .file = OutFile{.name = "keep.pdf", .before = "previous", .bytes = "previous"}};
  };
  // A JSON content type on a download is read as an envelope. An error code becomes an API error,
  // a success envelope is still an error, and unparsable JSON is a decode error. The 404 and 502
  // replies produce differently shaped messages. The two empty-id cases name no request and fail
  // locally.
  runCommandCases(
      {
          failure(Reply::raw(200, "application/json; charset=utf-8",
                             R"({"code":40002,"message":"no permission","request_id":"r1"})"),
                  "Error: quazel api error: code=40002 message=\"no permission\" request_id=r1\n"),
          failure(Reply::raw(200, "application/json", R"({"code":0,"message":"OK","data":{}})"),
                  "Error: unexpected JSON success envelope from /bc/invoice/download/\n"),
          failure(Reply::raw(200, "application/json", big),
                  "Error: decode JSON envelope: invalid character 'x' looking for beginning of value body=" +
                      big.substr(0, 300) + "...\n"),
          failure(Reply::raw(404, "text/html", "<html>not found</html>"),
                  "Error: download: http 404: <html>not found</html>\n"),
          failure(Reply::raw(502, "text/html", "bad gateway"), "Error: http 502 from quazel: bad gateway\n"),
          {.args = {"--out=x", "--invoice-id="}, .status = 1, .err = "Error: invoice_id is required\n"},
          {.args = {"--out=x", "--bc-id="}, .status = 1, .err = "Error: bc_id is required\n"},
      },
      {.prefix = kDownload});
}

}  // namespace QZ_TU
