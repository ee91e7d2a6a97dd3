/*
 * Tests the invoice download task commands bc task create, get and list. Create cases check the
 * JSON body, where filter flags are gathered into a nested filtering object and invoice_id stays
 * at the top level. Get and list cases check the decoded query through the query helper, where ""
 * marks an absent key. Human layouts, the dry run, and the local checks on ids and paging follow
 * the request cases.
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

// Create already names a download type, and a later --download-type replaces it.
const std::vector<std::string> kCreate = {"bc", "task", "create", "--bc-id=B1", "--download-type=INVOICE_BATCH"};
const std::vector<std::string> kList = {"bc", "task", "list", "--bc-id=B1"};

TEST(BcInvoiceTask, CreateBody) {
  const std::string path = "/bc/invoice/task/create/";
  const std::string printed = "{\n  \"task_id\": \"T7\"\n}\n";
  // filtering appears only when a filter flag is given. Its keys follow the order invoice_title,
  // serial_number, billing_group_id, pay_statuses, end_time, campaign_id, and pay_statuses is
  // split on commas.
  runCommandCases(
      {
          {.args = {},
           .sent = Sent{.method = "POST", .path = path, .body = R"({"bc_id":"B1","download_type":"INVOICE_BATCH"})"},
           .out = printed},
          {.args = {"--start-time=2026-01-01"},
           .sent =
               Sent{
                   .method = "POST",
                   .path = path,
                   .body = R"({"bc_id":"B1","download_type":"INVOICE_BATCH","filtering":{"start_time":"2026-01-01"}})"},
           .out = printed},
          {.args = {"--download-type=BILLING_REPORT"},
           .sent = Sent{.method = "POST", .path = path, .body = R"({"bc_id":"B1","download_type":"BILLING_REPORT"})"},
           .out = printed},
          {.args = {"--invoice-id=I1", "--pay-statuses=UNPAID,PAID", "--campaign-id=C", "--serial-number=S",
                    "--invoice-title=T", "--billing-group-id=G", "--end-time=2026-02-01"},
           .sent =
               Sent{
                   .method = "POST",
                   .path = path,
                   .body =
                       R"({"bc_id":"B1","download_type":"INVOICE_BATCH","invoice_id":"I1","filtering":{"invoice_title":"T","serial_number":"S","billing_group_id":"G","pay_statuses":["UNPAID","PAID"],"end_time":"2026-02-01","campaign_id":"C"}})"},
           .out = printed},
      },
      {.prefix = kCreate, .reply = Reply::ok(R"({"task_id":"T7"})"), .reply_path = path});
  // Human mode prints the task id on stdout and a confirmation on stderr; the dry run nests
  // filtering and escapes <, & and >.
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = Sent{.method = "POST", .path = path, .body = R"({"bc_id":"B1","download_type":"INVOICE_BATCH"})"},
           .out = "T7\n",
           .err = "task created: id=T7\n"},
          {.args = {"--dry-run", "--invoice-title=<A&B>"},
           .out = "{\n  \"bc_id\": \"B1\",\n  \"download_type\": \"INVOICE_BATCH\",\n  \"filtering\": {\n"
                  "    \"invoice_title\": \"\\u003cA\\u0026B\\u003e\"\n  }\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = kCreate, .reply = Reply::ok(R"({"task_id":"T7"})")});
  // Required fields are checked before the dry run.
  runCommandCases({refused({"--download-type=", "--dry-run"}, "download_type is required"),
                   refused({"--bc-id=", "--dry-run"}, "bc_id is required")},
                  {.prefix = kCreate});
}

TEST(BcInvoiceTask, Get) {
  const std::vector<std::string> cmd = {"bc", "task", "get", "--bc-id=B1", "--task-id=T1"};
  runCommandCases({{{}, query("/bc/invoice/task/get/", {{"bc_id", "B1"}, {"task_id", "T1"}}), 0, "{}\n"}},
                  {.prefix = cmd});
  runCommandCases({refused({"--bc-id="}, "bc_id is required"), refused({"--task-id="}, "task_id is required")},
                  {.prefix = cmd});
  // Human mode always shows status and download_url, leaving the URL blank when absent, and adds
  // an error_msg line on stderr when the reply has one.
  runCommandCases(
      {
          {.args = cmd, .out = "status=RUNNING  download_url=\n", .reply = Reply::ok(R"({"status":"RUNNING"})")},
          {.args = cmd,
           .out = "status=FAILED  download_url=\n",
           .err = "error_msg: no invoices\n",
           .reply = Reply::ok(R"({"status":"FAILED","error_msg":"no invoices"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcInvoiceTask, List) {
  const std::string path = "/bc/invoice/task/list/";
  // Paging keys appear only when set. The human row lists id, type, status, both times and the
  // URL. The last case gets the shared empty reply with no page_info and prints only the note.
  runCommandCases(
      {
          {{}, query(path, {{"bc_id", "B1"}, {"page", ""}, {"page_size", ""}}), 0, "{\n  \"list\": []\n}\n"},
          {{"--page=2", "--page-size=50"},
           query(path, {{"page", "2"}, {"page_size", "50"}}),
           0,
           "{\n  \"list\": []\n}\n"},
          // The download address is never fetched.
          {.args = {"--human"},
           .sent = query(path, {}),
           .out = "T1  type=INVOICE_LIST  status=SUCCEED  created=c  updated=u  url=https://x/y\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[{"task_id":"T1","download_type":"INVOICE_LIST",
      "status":"SUCCEED","create_time":"c","update_time":"u","download_url":"https://x/y"}],
      "page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = {"--human"}, .sent = query(path, {}), .err = "no invoice download tasks under this BC\n"},
      },
      {.prefix = kList, .reply = Reply::ok(R"({"list":[]})"), .reply_path = path});
  // page_size must be from 1 to 50 and page at least 1; each bad value is echoed in the message.
  runCommandCases(
      {
          refused({"--page-size=51"}, "page_size must be 1-50, got 51"),
          refused({"--page-size=-5"}, "page_size must be 1-50, got -5"),
          refused({"--page=-1"}, "page must be ≥1, got -1"),
          refused({"--bc-id="}, "bc_id is required"),
      },
      {.prefix = kList});
}

}  // namespace QZ_TU
