// Catalog diagnostics: product issues, the CSV download task, event source issues and metrics.
// Keyed by --bc-id and --catalog-id; no advertiser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/runtime.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Puts `diagnostic catalog` before the given words, for cases run without a prefix option; {"get"}
// becomes {"diagnostic", "catalog", "get"}. The list is taken by value, so the caller's vector is
// left unchanged.
std::vector<std::string> diag(std::vector<std::string> words) {
  words.insert(words.begin(), {"diagnostic", "catalog"});
  return words;
}

// Each case lists only the words after `diagnostic catalog`, which the prefix option supplies.
TEST(DiagnosticCatalog, Requests) {
  const std::string printed = "{\n  \"x\": [\n    1,\n    {\n      \"y\": \"\\u003c\"\n    }\n  ]\n}\n";
  // GET flags travel in the query with keys sorted. Issue level and category fold into one
  // percent-encoded `filtering` object, level before category. Page 0 and page size -1 are left
  // out entirely, as the second case shows. The create command posts a JSON body with catalog_id
  // before bc_id even when --bc-id is typed first, followed by the optional fields.
  const std::vector<CommandCase> cases = {
      {.args = {"get", "--catalog-id=C", "--bc-id=B"},
       .sent = getQuery("/diagnostic/catalog/", "bc_id=B&catalog_id=C"),
       .out = printed},
      {.args = {"get", "--catalog-id=C", "--bc-id=B", "--issue-category=CATALOG", "--page=0", "--page-size=-1"},
       .sent = getQuery("/diagnostic/catalog/",
                        "bc_id=B&catalog_id=C&filtering=%7B%22issue_category%22%3A%22CATALOG%22%7D"),
       .out = printed},
      {.args = {"get", "--catalog-id=C", "--bc-id=B", "--feed-id=ALL", "--issue-level=CRITICAL",
                "--issue-category=CATALOG", "--lang=zh", "--page=2", "--page-size=20"},
       .sent = getQuery(
           "/diagnostic/catalog/",
           "bc_id=B&catalog_id=C&feed_id=ALL&filtering=%7B%22issue_level%22%3A%22CRITICAL%22%2C%22issue_category%22%3A%"
           "22CATALOG%22%7D&lang=zh&page=2&page_size=20"),
       .out = printed},
      {.args = {"product-task", "create", "--catalog-id=C", "--bc-id=B"},
       .sent = jsonPost("/diagnostic/catalog/product/task/create/", R"({"catalog_id":"C","bc_id":"B"})"),
       .out = printed},
      {.args = {"product-task", "create", "--bc-id=B", "--catalog-id=C", "--feed-id=F", "--lang=en", "--issue-id=1101"},
       .sent = jsonPost("/diagnostic/catalog/product/task/create/",
                        R"({"catalog_id":"C","bc_id":"B","feed_id":"F","lang":"en","issue_id":"1101"})"),
       .out = printed},
      {.args = {"product-task", "get", "--catalog-id=C", "--bc-id=B", "--task-id=T"},
       .sent = getQuery("/diagnostic/catalog/product/task/get/", "bc_id=B&catalog_id=C&task_id=T"),
       .out = printed},
      // No pairing of the source type with its id, no enumeration tested.
      {.args = {"eventsource", "issue", "--bc-id=B", "--catalog-id=C", "--event-source-type=APP"},
       .sent = getQuery("/diagnostic/catalog/eventsource/issue/", "bc_id=B&catalog_id=C&event_source_type=APP"),
       .out = printed},
      {.args = {"eventsource", "metric", "--bc-id=B", "--catalog-id=C", "--event-source-type=web", "--app-id=A",
                "--pixel-code=P", "--event-type=PURCHASE", "--time-range=YESTERDAY"},
       .sent = getQuery(
           "/diagnostic/catalog/eventsource/metric/",
           "app_id=A&bc_id=B&catalog_id=C&event_source_type=web&event_type=PURCHASE&pixel_code=P&time_range=YESTERDAY"),
       .out = printed},
  };
  // The setup erases the advertiser variable before the run, so these requests must be built
  // without it. Every case gets the same reply.
  runCommandCases(cases, {.prefix = {"diagnostic", "catalog"},
                          .reply = Reply::ok(R"({"x": [1,{"y":"\u003c"}]})"),
                          .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); }});
}

TEST(DiagnosticCatalog, HumanLayouts) {
  // Full command words, reused so that each command has a case for a filled reply and one for an
  // empty one; the options only append --human.
  const auto get = diag({"get", "--catalog-id=C", "--bc-id=B"});
  const auto task = diag({"product-task", "get", "--catalog-id=C", "--bc-id=B", "--task-id=T"});
  const auto issue = diag({"eventsource", "issue", "--bc-id=B", "--catalog-id=C", "--event-source-type=APP"});
  // This differs from the issue case only in --event-source-type. The metric layout prints a
  // heading per available type with its dated rows beneath, and a type without event_details
  // prints its heading alone.
  const auto metric = diag({"eventsource", "metric", "--bc-id=B", "--catalog-id=C", "--event-source-type=PIXEL"});
  // In the `get` layout each issue line shows the affected count and its percentage to two
  // decimals, with the suggestion indented under an arrow; the date and page summary go to stderr.
  // The page line is dropped when page_info is absent, missing fields print empty or zero, and the
  // mixed kinds of value in example_affected_products still decode. Task get prints the status on
  // stderr and only the file URL on stdout. Metric counts and percentages arrive as strings and
  // print as given, an empty percentage included.
  runCommandCases(
      {
          {.args = get,
           .out = "1101  [CRITICAL/PRODUCT_ATTRIBUTES]  affected=3 (12.50%)  Missing image\n  -> Add one\n"
                  "2002  [WARNING/CATALOG]  affected=0 (0.00%)  T\n",
           .err = "diagnostic_date: 2026-01-02\npage 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"diagnostic_date":"2026-01-02","issues":[
           {"issue_id":"1101","issue_title":"Missing image","reason_and_suggestion":"Add one","issue_level":"CRITICAL",
            "issue_category":"PRODUCT_ATTRIBUTES","affected_product_count":3,"affected_product_percentage":12.5,
            "example_affected_products":[{"sku_id":"s"},"x",7,null]},
           {"issue_id":"2002","issue_title":"T","issue_level":"WARNING","issue_category":"CATALOG"}],
          "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = get,
           .out = "1  [/]  affected=0 (0.00%)  \n",
           .err = "diagnostic_date: d\n",
           .reply = Reply::ok(R"({"diagnostic_date":"d","issues":[{"issue_id":"1"}]})")},
          {.args = get,
           .err = "no issues detected (or empty response)\n",
           .reply = Reply::ok(
               R"({"diagnostic_date":"d","issues":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")},
          {.args = diag({"product-task", "create", "--catalog-id=C", "--bc-id=B"}),
           .out = "task_id=77\n",
           .err = "task created\n",
           .reply = Reply::ok(R"({"task_id":"77"})")},
          {.args = task, .err = "status=PROCESSING\n", .reply = Reply::ok(R"({"status":"PROCESSING"})")},
          {.args = task,
           .out = "https://files/x.csv?a=1&b=2\n",
           .err = "status=SUCCEED\n",
           .reply = Reply::ok(R"({"status":"SUCCEED","diagnostic_file_url":"https://files/x.csv?a=1&b=2"})")},
          {.args = issue,
           .out = "[ERROR] No events\n  -> Install\n[INFO] Fine\n",
           .reply =
               Reply::ok(R"({"list":[{"diagnostic_result":"No events","level":"ERROR","diagnostic_solution":"Install"},
                   {"diagnostic_result":"Fine","level":"INFO"}]})")},
          {.args = issue, .err = "no diagnostic results returned\n", .reply = Reply::ok(R"({})")},
          {.args = metric,
           .out = "== EVENT_RECEIVED ==\n  2026-01-01  count=10  pct=95.5\n  2026-01-02  count=0  pct=\n== "
                  "EVENT_WITH_CONTENT_ID ==\n",
           .reply = Reply::ok(R"({"list":[{"available_type":"EVENT_RECEIVED","event_details":[
           {"date":"2026-01-01","count":"10","percentage":"95.5"},{"date":"2026-01-02","count":"0","percentage":""}]},
         {"available_type":"EVENT_WITH_CONTENT_ID"}]})")},
          {.args = metric, .err = "no metric data returned\n", .reply = Reply::ok(R"({"list":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// When several values are empty only the first failing check is reported, so the cases with more
// than one empty flag pin which check each command runs first.
TEST(DiagnosticCatalog, LocalChecksBeforeAnyRequest) {
  runCommandCases({
      // The catalog first here, the Business Center first for event sources.
      refused(diag({"get", "--catalog-id=", "--bc-id="}), "catalog_id is required"),
      refused(diag({"get", "--catalog-id=C", "--bc-id="}), "bc_id is required"),
      refused(diag({"eventsource", "issue", "--bc-id=", "--catalog-id=", "--event-source-type="}), "bc_id is required"),
      refused(diag({"eventsource", "metric", "--bc-id=B", "--catalog-id=", "--event-source-type=APP"}),
              "catalog_id is required"),
      refused(diag({"eventsource", "issue", "--bc-id=B", "--catalog-id=C", "--event-source-type="}),
              "event_source_type is required"),
      refused(diag({"product-task", "create", "--catalog-id=", "--bc-id=B"}), "catalog_id is required"),
      refused(diag({"product-task", "create", "--catalog-id=C", "--bc-id="}), "bc_id is required"),
      refused(diag({"product-task", "get", "--catalog-id=C", "--bc-id=B", "--task-id="}), "task_id is required"),
  });
}

TEST(DiagnosticCatalog, ProductTaskDryRunPrintsTheBodyUnchecked) {
  runCommandCases(
      {
          {.args = {"--catalog-id=", "--bc-id=B<&>", "--lang=ja"},
           .out = "{\n  \"catalog_id\": \"\",\n  \"bc_id\": \"B\\u003c\\u0026\\u003e\",\n  \"lang\": \"ja\"\n}\n",
           .err = kBodyBanner},
          // The dry run still needs the marketing token.
          {.args = {"--catalog-id=C", "--bc-id=B"},
           .status = 1,
           .err = "Error: " + qz::cli::missingTokenGuidance(kTestAdvertiser) + "\n",
           .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ACCESS_TOKEN"); }},
      },
      {.prefix = diag({"product-task", "create"}), .suffix = {"--dry-run"}});
}

// Decoding the reply into typed records rejects a number where a string field is expected, a
// fraction in an integer field, and a success envelope that has no data. Each failure exits with
// status 1, and the first two name the record field and its type.
TEST(DiagnosticCatalog, UndecodableDataFailsInBothModes) {
  const std::vector<CommandCase> cases = {
      {.args = {"eventsource", "metric", "--bc-id=B", "--catalog-id=C", "--event-source-type=APP"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
              "EventsourceMetricDetail.list.event_details.count of type string\n",
       .reply = Reply::ok(R"({"list":[{"available_type":"A","event_details":[{"date":"d","count":5}]}]})")},
      {.args = {"get", "--catalog-id=C", "--bc-id=B"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal number 1.5 into Go struct field "
              "CatalogIssue.issues.affected_product_count of type int64\n",
       .reply = Reply::ok(R"({"issues":[{"affected_product_count":1.5}]})")},
      // A successful answer without `data`.
      {.args = {"product-task", "get", "--catalog-id=C", "--bc-id=B", "--task-id=T"},
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
  };
  // The same cases run twice, plain and with --human appended, to show that decoding fails the
  // same way whichever layout would print the result.
  runCommandCases(cases, {.prefix = {"diagnostic", "catalog"}, .requests_unchecked = true});
  runCommandCases(cases, {.prefix = {"diagnostic", "catalog"}, .suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
