// optimizer rule info / list / result list / result info.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// One-rule fixture whose numbers differ per field, so each printed value traces to one source. The
// human info and list lines show success=1, no_change=4, fail=2 and task_exec_id=E1, from
// change_success, not_change and change_fail of last_check_result_summary. Result list reads
// rule_check_result instead and shows 5, 3, 0, E2 and exec=2025-01-02. The exec_datetime "old"
// appears in no expected line, and page_info supplies the 1/1, total=1 and page_size=10 parts of
// the page lines.
const std::string kRules = R"({"rules":[{"rule_id":"7","name":"r1","rule_status":"ON","create_datetime":"2025-01-01 00:00:00",
  "apply_objects":[{}],"conditions":[{},{}],"actions":[],
  "last_check_result_summary":{"change_success":1,"no_change":0,"not_change":4,"change_fail":2,"task_exec_id":"E1","exec_datetime":"old"},
  "rule_check_result":{"change_success":5,"no_change":3,"change_fail":0,"task_exec_id":"E2","exec_datetime":"2025-01-02"}}],
  "page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})";

// The one GET a read sends, with the test advertiser and these query keys ("" = absent).
Sent read(const std::string& path, std::vector<std::pair<std::string, std::string>> keys = {}) {
  // advertiser_id always goes first, ahead of the caller's keys, so every expected read names the
  // test advertiser; the vector is taken by value, so this insert never changes the caller's list.
  keys.insert(keys.begin(), {"advertiser_id", kTestAdvertiser});
  // Only method, path and keys are filled; the other Sent fields keep their defaults.
  return {.method = "GET", .path = path, .keys = std::move(keys)};
}

// Local checks end with status 1 before any request, and the other cases pin the query. A trailing
// comma splits into an empty last id, so "1," reports rule_ids[1]. Page and page_size of 0 pass
// and are sent as absent, while negatives are refused. --time must split into zero or two values:
// "a,b,c" gives 3 entries. result info pairs --rule-ids and --exec-ids by index into
// result_detail, and when both are empty it reports the required error rather than a length
// mismatch.
TEST(OptimizerRuleReads, QueriesAndChecks) {
  // Each case's args follow the prefix, so "info" runs as optimizer rule info. The cases here give
  // no reply and expect "{}" printed.
  runCommandCases(
      {
          {.args = {"info", "--rule-ids="}, .status = 1, .err = "Error: rule_ids is required (at least 1)\n"},
          {.args = {"info", "--rule-ids=1,"}, .status = 1, .err = "Error: rule_ids[1] is empty\n"},
          {.args = {"info", "--rule-ids=1,2"},
           .sent = read("/optimizer/rule/get/", {{"rule_ids", R"(["1","2"])"}}),
           .out = "{}\n"},
          {.args = {"list", "--page=-1"}, .status = 1, .err = "Error: page must be ≥1, got -1\n"},
          {.args = {"list", "--page-size=-3"}, .status = 1, .err = "Error: page_size must be ≥1, got -3\n"},
          {.args = {"list", "--page=0", "--page-size=0"},
           .sent = read("/optimizer/rule/list/", {{"filtering", ""}, {"page", ""}, {"page_size", ""}, {"tzone", ""}}),
           .out = "{}\n"},
          {.args = {"list", "--status=ON", "--tzone=UTC", "--page=2"},
           .sent = read("/optimizer/rule/list/", {{"filtering", R"({"status":"ON"})"}, {"tzone", "UTC"}, {"page", "2"}}),
           .out = "{}\n"},
          {.args = {"result", "list", "--time=2025-01-01 00:00:00"},
           .status = 1,
           .err = "Error: filtering.time must be empty or [start, end]; got 1 entries\n"},
          {.args = {"result", "list", "--time=a,b,c"},
           .status = 1,
           .err = "Error: filtering.time must be empty or [start, end]; got 3 entries\n"},
          {.args = {"result", "list", "--time=a,b", "--action=BID", "--lang=EN"},
           .sent = read("/optimizer/rule/result/list/",
                        {{"filtering", R"({"action":"BID","time":["a","b"]})"}, {"lang", "EN"}}),
           .out = "{}\n"},
          {.args = {"result", "info", "--rule-ids=1,2", "--exec-ids=9"},
           .status = 1,
           .err = "Error: --rule-ids and --exec-ids must have the same length (got 2 and 1)\n"},
          {.args = {"result", "info", "--rule-ids=", "--exec-ids="},
           .status = 1,
           .err = "Error: --rule-ids and --exec-ids are required (at least 1 pair)\n"},
          {.args = {"result", "info", "--rule-ids=1", "--exec-ids="},
           .status = 1,
           .err = "Error: --rule-ids and --exec-ids must have the same length (got 1 and 0)\n"},
          {.args = {"result", "info", "--rule-ids=1", "--exec-ids=9"},
           .sent = read("/optimizer/rule/result/get/",
                        {{"result_detail", R"([{"rule_id":"1","exec_id":"9"}])"}, {"lang", ""}}),
           .out = "{}\n"},
      },
      {.prefix = {"optimizer", "rule"}});
}

// With --human, records go to stdout and the page summary or empty-result notice goes to stderr;
// an empty rules array gives only the notice. The last case runs without --human and shows that a
// fractional change_success fails decoding into an int field with status 1.
TEST(OptimizerRuleReads, Answers) {
  // Rule line built from kRules: rule_id 7, name r1, rule_status ON and create_datetime, joined by
  // two spaces.
  const std::string head = "7  r1  status=ON  created=2025-01-01 00:00:00\n";
  // Counts are the array lengths in kRules: apply_objects [{}] gives 1, conditions [{},{}] gives 2
  // and actions [] gives 0.
  const std::string counts = "  apply_objects: 1  conditions: 2  actions: 0\n";
  // These expected sends list only the advertiser key, though the info case also passes
  // --rule-ids=7.
  const Sent info = read("/optimizer/rule/get/");
  const Sent list = read("/optimizer/rule/list/");
  // Result list prints its last_run line between the head and the counts and adds exec=, while
  // info and list put the counts first.
  const Sent results = read("/optimizer/rule/result/list/");
  const Sent result = read("/optimizer/rule/result/get/");
  // result info prints one line per result_details entry as dimension/dimension_id and name. The
  // FAIL entry adds error and action lines. The second entry lacks those fields, so it prints "/"
  // with an empty name, and its error_msg x is not shown.
  runCommandCases(
      {
          {.args = {"info", "--rule-ids=7", "--human"},
           .sent = info,
           .out = head + counts + "  last_run: success=1 no_change=4 fail=2  task_exec_id=E1\n",
           .err = "page_info: 1/1 (total=1)\n",
           .reply = Reply::ok(kRules)},
          {.args = {"info", "--rule-ids=7", "--human"},
           .sent = info,
           .err = "no rules returned (check rule_ids and advertiser_id)\n",
           .reply = Reply::ok(R"({"rules":[],"page_info":{}})")},
          {.args = {"list", "--human"},
           .sent = list,
           .out = head + counts + "  last_run: success=1 no_change=4 fail=2  task_exec_id=E1\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(kRules)},
          {.args = {"list", "--human"}, .sent = list, .err = "no rules matching filters\n", .reply = Reply::ok(R"({"rules":[]})")},
          {.args = {"result", "list", "--human"},
           .sent = results,
           .out = head + "  last_run: success=5 no_change=3 fail=0  task_exec_id=E2  exec=2025-01-02\n" + counts,
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(kRules)},
          {.args = {"result", "list", "--human"},
           .sent = results,
           .err = "no rule executions found\n",
           .reply = Reply::ok(R"({"rules":[]})")},
          {.args = {"result", "info", "--rule-ids=1", "--exec-ids=9", "--human"},
           .sent = result,
           .out = "rule=1  exec=9  AD/5  n  status=FAIL\n  error: boom\n  action: BID\nrule=1  exec=9  /    status=SUCCESS\n",
           .reply = Reply::ok(R"({"result_details":[{"rule_id":"1","exec_id":"9","object_dimension":"AD","object_dimension_id":"5","object_name":"n",
          "status":"FAIL","error_msg":"boom","action_subject_type":"BID"},{"rule_id":"1","exec_id":"9","status":"SUCCESS","error_msg":"x"}]})")},
          {.args = {"result", "info", "--rule-ids=1", "--exec-ids=9", "--human"},
           .sent = result,
           .err = "no result details returned (check rule_id/exec_id pairs)\n",
           .reply = Reply::ok("{}")},
          {.args = {"list"},
           .sent = list,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number 1.5 into Go struct field "
                  "LastCheckResultSummary.rules.last_check_result_summary.change_success of type int\n",
           .reply = Reply::ok(R"({"rules":[{"last_check_result_summary":{"change_success":1.5}}]})")},
      },
      {.prefix = {"optimizer", "rule"}});
}

}  // namespace QZ_TU
