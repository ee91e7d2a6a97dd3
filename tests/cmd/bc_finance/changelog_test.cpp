/*
 * Tests the Business Center history commands: changelog list, account-budget-changelog-get, and
 * the changelog-task create, check and download steps. Query cases use the query helper, so a key
 * expected as "" must be absent. They show how flags fold into a filtering JSON, and which paging
 * values are dropped, refused or passed on. changelog list checks its flags locally, while
 * account-budget-changelog-get passes them on unchecked. The task tests follow create, then check
 * to poll, then download, and show how download's human mode reacts to each status.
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

// Flag values here are given as separate tokens rather than as --flag=value.
const std::vector<std::string> kList = {"bc", "changelog", "list", "--bc-id", "B1"};
const std::vector<std::string> kBudget = {"bc", "account-budget-changelog-get", "--bc-id", "B1"};

TEST(BcChangelogList, QueryFromFlags) {
  const std::string path = "/changelog/get/";
  const std::string out = "{\n  \"changelog_list\": []\n}\n";
  // With only the BC id given, every optional key is expected to be absent.
  Sent plain = query(path, {{"bc_id", "B1"},
                            {"filtering", ""},
                            {"lang", ""},
                            {"sort_field", ""},
                            {"sort_type", ""},
                            {"page", ""},
                            {"page_size", ""}});
  // The raw query is also pinned, so nothing besides bc_id may be sent.
  plain.raw_query = "bc_id=B1";
  // Dates and activity type fold into filtering in the order start_date, end_date, activity_type.
  // lang and the sort keys go as plain query keys. A page and page_size of 0 are dropped, while 3
  // and 50 are sent.
  runCommandCases(
      {
          {{}, plain, 0, out},
          {{"--activity-type", "USER"}, query(path, {{"filtering", R"({"activity_type":"USER"})"}}), 0, out},
          {{"--start-date=2026-01-01", "--end-date=2026-01-31", "--activity-type=ALL"},
           query(path, {{"filtering", R"({"start_date":"2026-01-01","end_date":"2026-01-31","activity_type":"ALL"})"}}),
           0,
           out},
          {{"--lang", "xx", "--sort-field", "operation_time", "--sort-type", "ASC"},
           query(path, {{"lang", "xx"}, {"sort_field", "operation_time"}, {"sort_type", "ASC"}}),
           0,
           out},
          {{"--page=0", "--page-size=0"}, query(path, {{"page", ""}, {"page_size", ""}}), 0, out},
          {{"--page=3", "--page-size=50"}, query(path, {{"page", "3"}, {"page_size", "50"}}), 0, out},
      },
      {.prefix = kList, .reply = Reply::ok(R"({"changelog_list":[]})"), .reply_path = path});
}

TEST(BcChangelogList, LocalChecks) {
  // A single date on either side is refused, and in the second case that error comes before the
  // bad activity type. Activity and sort type values are case-sensitive. page -1 and page_size 51
  // or -5 are refused, while 0 is treated as not given.
  runCommandCases(
      {
          refused({"--start-date", "2026-01-01"},
                  "filtering.start_date and filtering.end_date must both be set or both be empty"),
          refused({"--end-date", "2026-01-01", "--activity-type", "nope"},
                  "filtering.start_date and filtering.end_date must both be set or both be empty"),
          refused({"--activity-type", "user"},
                  R"(filtering.activity_type "user" invalid; must be ALL / USER / ACCOUNT / ASSET / BUSINESS)"),
          refused({"--sort-field", "time"}, R"(sort_field "time" invalid; only operation_time supported)"),
          refused({"--sort-type", "desc"}, R"(sort_type "desc" invalid; must be DESC / ASC)"),
          refused({"--page=-1"}, "page must be ≥1, got -1"),
          refused({"--page-size=51"}, "page_size must be 1-50, got 51"),
          refused({"--page-size=-5"}, "page_size must be 1-50, got -5"),
          refused({"--bc-id="}, "bc_id is required"),
      },
      {.prefix = kList});
}

TEST(BcChangelogList, HumanLayout) {
  // Each row shows time, activity type, operator id and log text. The type is padded so "op="
  // starts in the same column: USER gets seven spaces, BUSINESS three. An empty list prints only
  // the stderr note.
  runCommandCases(
      {
          {.args = kList,
           .out = "2026-01-02 03:04:05  USER       op=77  added member x\n"
                  "2026-01-03 00:00:00  BUSINESS   op=78  renamed\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"changelog_list":[
      {"time":"2026-01-02 03:04:05","activity_type":"USER","operator_id":"77","activity_log":"added member x"},
      {"time":"2026-01-03 00:00:00","activity_type":"BUSINESS","operator_id":"78","activity_log":"renamed"}],
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kList,
           .err = "no changelog entries in the requested window\n",
           .reply = Reply::ok(R"({"changelog_list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcAccountBudgetChangelog, AdvertiserComesFromItsFlagOrTheChain) {
  const std::string path = "/bc/account/budget/changelog/get/";
  const std::string out = "{\n  \"changelog_list\": []\n}\n";
  // There is no prefix here. The first case takes the advertiser from the test default, the second
  // from the local flag, and the third from --advertiser-id placed after "bc" in the chain. With
  // QUAZEL_ADVERTISER_ID emptied and no flag, the command exits 1.
  runCommandCases(
      {
          {kBudget, query(path, {{"advertiser_id", kTestAdvertiser}}), 0, out},
          {with(kBudget, {"--advertiser-id", "A9"}), query(path, {{"advertiser_id", "A9"}}), 0, out},
          {with({"bc", "--advertiser-id=A8", "account-budget-changelog-get"}, {"--bc-id=B1"}),
           query(path, {{"advertiser_id", "A8"}}), 0, out},
          {.args = kBudget,
           .status = 1,
           .err = "Error: advertiser_id is required\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.reply = Reply::ok(R"({"changelog_list":[]})"), .reply_path = path});
}

TEST(BcAccountBudgetChangelog, QueryIsNotChecked) {
  const std::string path = "/bc/account/budget/changelog/get/";
  const std::string out = "{\n  \"changelog_list\": []\n}\n";
  // Unlike changelog list, nothing is refused here: a lone start_date goes into filtering,
  // page_size 500 is sent, and negative values are dropped.
  runCommandCases(
      {
          {{"--start-date", "2026-01-01"},
           query(path, {{"bc_id", "B1"}, {"filtering", R"({"start_date":"2026-01-01"})"}}),
           0,
           out},
          {{"--page-size", "500", "--page", "2"},
           query(path, {{"page_size", "500"}, {"page", "2"}, {"filtering", ""}}),
           0,
           out},
          {{"--page-size=-1", "--page=-3"}, query(path, {{"page_size", ""}, {"page", ""}}), 0, out},
      },
      {.prefix = kBudget, .reply = Reply::ok(R"({"changelog_list":[]})"), .reply_path = path});
}

TEST(BcAccountBudgetChangelog, HumanLayout) {
  // Budgets print with two decimals, 100 as 100.00 and 250.5 as 250.50. Each row gives the old and
  // new mode and amount joined by an arrow, then the currency, then the operator name with its id.
  // A null changelog_list counts as empty and prints only the note.
  runCommandCases(
      {
          {.args = kBudget,
           .out = "2026-01-02 03:04:05  INCREASE_BUDGET       DAILY_BUDGET 100.00 -> DAILY_BUDGET 250.50  USD  by Ann "
                  "(9)\n",
           .err = "page 2/5 (total=5, page_size=1)\n",
           .reply = Reply::ok(R"({"changelog_list":[
      {"operation_time":"2026-01-02 03:04:05","activity_type":"INCREASE_BUDGET","previous_budget":100,
       "previous_budget_mode":"DAILY_BUDGET","current_budget":250.5,"current_budget_mode":"DAILY_BUDGET",
       "currency":"USD","operator_id":"9","operator_name":"Ann"}],
      "page_info":{"page":2,"page_size":1,"total_number":5,"total_page":5}})")},
          {.args = kBudget,
           .err = "no budget changelog entries in the requested window\n",
           .reply = Reply::ok(R"({"changelog_list":null})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcChangelogTask, CreateDryRunAndSend) {
  // The dry-run body always holds advertiser_id, taken from the default when no flag is given.
  // Optional fields follow in the order start_time, module, object_ids, and module's <, & and >
  // are escaped. The last case sends with --advertiser-id=A2 overriding the default and splits
  // --operation-types on commas; human mode prints the task id.
  runCommandCases({
      {.args = {"bc", "changelog-task", "create", "--dry-run"},
       .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\"\n}\n",
       .err = "DRY RUN: not calling Quazel\n"},
      {.args = {"bc", "changelog-task", "create", "--dry-run", "--object-ids", "1,2", "--module=<B&>", "--start-time",
                "2026-01-01 00:00:00"},
       .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
              "\",\n  \"start_time\": \"2026-01-01 00:00:00\",\n  \"module\": \"\\u003cB\\u0026\\u003e\",\n"
              "  \"object_ids\": [\n    \"1\",\n    \"2\"\n  ]\n}\n",
       .err = "DRY RUN: not calling Quazel\n"},
      {.args = {"bc", "changelog-task", "create", "--operation-types=CREATE,DELETE", "--advertiser-id=A2", "--human"},
       .sent = Sent{.method = "POST",
                    .path = "/changelog/task/create/",
                    .body = R"({"advertiser_id":"A2","operation_types":["CREATE","DELETE"]})"},
       .out = "task_id=T1\n",
       .reply = Reply::ok(R"({"task_id":"T1"})")},
  });
}

TEST(BcChangelogTask, CheckAndDownloadQuery) {
  // The expected raw query has its keys in alphabetical order and uses the default advertiser.
  const std::string raw = std::string("advertiser_id=") + kTestAdvertiser + "&task_id=T1";
  std::vector<CommandCase> cases;
  // step is declared std::string rather than const char*, so "/changelog/task/" + step + "/" below
  // joins strings.
  for (std::string step : {"check", "download"}) {
    // Each step adds three cases: a sent query with its JSON output, an empty task id refused, and
    // an emptied advertiser environment refused with the shared guard message.
    cases.push_back({.args = {"bc", "changelog-task", step, "--task-id", "T1"},
                     .sent = Sent{.method = "GET", .path = "/changelog/task/" + step + "/", .raw_query = raw},
                     .out = "{\n  \"status\": \"PROCESSING\"\n}\n"});
    cases.push_back(
        {.args = {"bc", "changelog-task", step, "--task-id="}, .status = 1, .err = "Error: task_id is required\n"});
    cases.push_back({.args = {"bc", "changelog-task", step, "--task-id=T1"},
                     .status = 1,
                     .err = kAdvertiserGuard,
                     .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
  }
  runCommandCases(cases, {.reply = Reply::ok(R"({"status":"PROCESSING"})")});
  // check in human mode prints only the status, as status=....
  runCommandCases({
      {.args = {"bc", "changelog-task", "check", "--task-id", "T1", "--human"},
       .sent = Sent{.method = "GET", .path = "/changelog/task/check/", .raw_query = raw},
       .out = "status=SUCCESS\n",
       .reply = Reply::ok(R"({"status":"SUCCESS"})")},
  });
}

TEST(BcChangelogTask, DownloadHumanByStatus) {
  const std::vector<std::string> download = {"bc", "changelog-task", "download", "--task-id", "T1", "--human"};
  // Human mode prints the changelog field verbatim only for status SUCCESS. Any other status,
  // including lowercase "success", gives a not-ready note on stderr. FAILED exits 1 and tells the
  // user to create a new task.
  runCommandCases(
      {
          {.args = download,
           .out = "{'file_data': 'a,b\n1,2', 'file_name': 'x.csv'}\n",
           .reply = Reply::ok(R"({"status":"SUCCESS","changelog":"{'file_data': 'a,b\n1,2', 'file_name': 'x.csv'}"})")},
          {.args = download,
           .err = "task not ready (status=PROCESSING); poll 'changelog-task check' until SUCCESS\n",
           .reply = Reply::ok(R"({"status":"PROCESSING"})")},
          {.args = download,
           .err = "task not ready (status=success); poll 'changelog-task check' until SUCCESS\n",
           .reply = Reply::ok(R"({"status":"success","changelog":"x"})")},
          {.args = download,
           .status = 1,
           .err = "Error: change log task T1 failed (status=FAILED); create a new task\n",
           .reply = Reply::ok(R"({"status":"FAILED"})")},
          // JSON mode hands the answer over whatever the status.
          {.args = {"bc", "changelog-task", "download", "--task-id", "T1"},
           .out = "{\n  \"status\": \"FAILED\"\n}\n",
           .reply = Reply::ok(R"({"status":"FAILED"})")},
      },
      {.requests_unchecked = true});
}

TEST(BcChangelogTask, AnswerWithoutData) {
  // The reply body holds code 0 and a message but no data, so decoding the answer fails and the
  // command exits 1 with the decode error.
  runCommandCases({
      {.args = {"bc", "changelog-task", "check", "--task-id", "T1"},
       .sent = Sent{.method = "GET",
                    .path = "/changelog/task/check/",
                    .raw_query = std::string("advertiser_id=") + kTestAdvertiser + "&task_id=T1"},
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
  });
}

}  // namespace QZ_TU
