#include <gtest/gtest.h>

#include "cmd/bc_finance/finance_test_util.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc_finance;

const std::vector<std::string> kCreate = {"bc", "task", "create", "--bc-id=B1", "--download-type=INVOICE_BATCH"};
const std::vector<std::string> kList = {"bc", "task", "list", "--bc-id=B1"};

TEST(BcInvoiceTask, CreateBody) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{}, R"({"bc_id":"B1","download_type":"INVOICE_BATCH"})"},
      {{"--start-time=2026-01-01"}, R"({"bc_id":"B1","download_type":"INVOICE_BATCH","filtering":{"start_time":"2026-01-01"}})"},
      {{"--download-type=BILLING_REPORT"}, R"({"bc_id":"B1","download_type":"BILLING_REPORT"})"},
      {{"--invoice-id=I1", "--pay-statuses=UNPAID,PAID", "--campaign-id=C", "--serial-number=S", "--invoice-title=T",
        "--billing-group-id=G", "--end-time=2026-02-01"},
       R"({"bc_id":"B1","download_type":"INVOICE_BATCH","invoice_id":"I1","filtering":{"invoice_title":"T","serial_number":"S","billing_group_id":"G","pay_statuses":["UNPAID","PAID"],"end_time":"2026-02-01","campaign_id":"C"}})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/bc/invoice/task/create/", Reply::ok(R"({"task_id":"T7"})"));
    auto r = env.run(joined(kCreate, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"task_id\": \"T7\"\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, c.body);
  }
  ApiEnv env;
  env.server().on("/bc/invoice/task/create/", Reply::ok(R"({"task_id":"T7"})"));
  auto r = env.run(joined(kCreate, {"--human"}));
  EXPECT_EQ(r.err, "task created: id=T7\n");
  EXPECT_EQ(r.out, "T7\n");
  r = env.run(joined(kCreate, {"--dry-run", "--invoice-title=<A&B>"}));
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"bc_id\": \"B1\",\n  \"download_type\": \"INVOICE_BATCH\",\n  \"filtering\": {\n"
            "    \"invoice_title\": \"\\u003cA\\u0026B\\u003e\"\n  }\n}\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
  runRefusals(kCreate, {{{"--download-type=", "--dry-run"}, "download_type is required"},
                           {{"--bc-id=", "--dry-run"}, "bc_id is required"}});
}

TEST(BcInvoiceTask, Get) {
  const std::vector<std::string> cmd = {"bc", "task", "get", "--bc-id=B1", "--task-id=T1"};
  expectQueries(cmd, "/bc/invoice/task/get/", "{}", {{{}, {{"bc_id", "B1"}, {"task_id", "T1"}}}});
  runRefusals(cmd, {{{"--bc-id="}, "bc_id is required"}, {{"--task-id="}, "task_id is required"}});
  ApiEnv env;
  env.server().on("/bc/invoice/task/get/", Reply::ok(R"({"status":"RUNNING"})"));
  auto r = env.run(joined(cmd, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "status=RUNNING  download_url=\n");
  EXPECT_EQ(r.err, "");
  env.server().on("/bc/invoice/task/get/", Reply::ok(R"({"status":"FAILED","error_msg":"no invoices"})"));
  r = env.run(joined(cmd, {"--human"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "status=FAILED  download_url=\n");
  EXPECT_EQ(r.err, "error_msg: no invoices\n");
}

TEST(BcInvoiceTask, List) {
  expectQueries(kList, "/bc/invoice/task/list/", R"({"list":[]})",
                {
                    {{}, {{"bc_id", "B1"}, {"page", ""}, {"page_size", ""}}},
                    {{"--page=2", "--page-size=50"}, {{"page", "2"}, {"page_size", "50"}}},
                });
  runRefusals(kList, {
                            {{"--page-size=51"}, "page_size must be 1-50, got 51"},
                            {{"--page-size=-5"}, "page_size must be 1-50, got -5"},
                            {{"--page=-1"}, "page must be ≥1, got -1"},
                            {{"--bc-id="}, "bc_id is required"},
                        });
  ApiEnv env;
  env.server().on("/bc/invoice/task/list/", Reply::ok(R"({"list":[{"task_id":"T1","download_type":"INVOICE_LIST",
      "status":"SUCCEED","create_time":"c","update_time":"u","download_url":"https://x/y"}],
      "page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})"));
  auto r = env.run(joined(kList, {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "T1  type=INVOICE_LIST  status=SUCCEED  created=c  updated=u  url=https://x/y\n");
  EXPECT_EQ(r.err, "page 1/1 (total=1, page_size=10)\n");
  EXPECT_EQ(env.server().requests().size(), 1u);  // the download address is never fetched
  env.server().on("/bc/invoice/task/list/", Reply::ok(R"({"list":[]})"));
  r = env.run(joined(kList, {"--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no invoice download tasks under this BC\n");
}

}  // namespace QZ_TU
