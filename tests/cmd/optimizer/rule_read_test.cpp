// optimizer rule info / list / result list / result info.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kRules = R"({"rules":[{"rule_id":"7","name":"r1","rule_status":"ON","create_datetime":"2025-01-01 00:00:00",
  "apply_objects":[{}],"conditions":[{},{}],"actions":[],
  "last_check_result_summary":{"change_success":1,"no_change":0,"not_change":4,"change_fail":2,"task_exec_id":"E1","exec_datetime":"old"},
  "rule_check_result":{"change_success":5,"no_change":3,"change_fail":0,"task_exec_id":"E2","exec_datetime":"2025-01-02"}}],
  "page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})";

TEST(OptimizerRuleReads, QueriesAndChecks) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
    std::string err;                                        // "" = sent
    std::vector<std::pair<std::string, std::string>> want;  // "" = absent
  };
  const std::vector<Case> cases = {
      {{"info", "--rule-ids="}, "", "Error: rule_ids is required (at least 1)\n", {}},
      {{"info", "--rule-ids=1,"}, "", "Error: rule_ids[1] is empty\n", {}},
      {{"info", "--rule-ids=1,2"}, "/optimizer/rule/get/", "", {{"rule_ids", R"(["1","2"])"}}},
      {{"list", "--page=-1"}, "", "Error: page must be ≥1, got -1\n", {}},
      {{"list", "--page-size=-3"}, "", "Error: page_size must be ≥1, got -3\n", {}},
      {{"list", "--page=0", "--page-size=0"}, "/optimizer/rule/list/", "",
       {{"filtering", ""}, {"page", ""}, {"page_size", ""}, {"tzone", ""}}},
      {{"list", "--status=ON", "--tzone=UTC", "--page=2"}, "/optimizer/rule/list/", "",
       {{"filtering", R"({"status":"ON"})"}, {"tzone", "UTC"}, {"page", "2"}}},
      {{"result", "list", "--time=2025-01-01 00:00:00"}, "",
       "Error: filtering.time must be empty or [start, end]; got 1 entries\n", {}},
      {{"result", "list", "--time=a,b,c"}, "", "Error: filtering.time must be empty or [start, end]; got 3 entries\n", {}},
      {{"result", "list", "--time=a,b", "--action=BID", "--lang=EN"}, "/optimizer/rule/result/list/", "",
       {{"filtering", R"({"action":"BID","time":["a","b"]})"}, {"lang", "EN"}}},
      {{"result", "info", "--rule-ids=1,2", "--exec-ids=9"}, "",
       "Error: --rule-ids and --exec-ids must have the same length (got 2 and 1)\n", {}},
      {{"result", "info", "--rule-ids=", "--exec-ids="}, "", "Error: --rule-ids and --exec-ids are required (at least 1 pair)\n", {}},
      {{"result", "info", "--rule-ids=1", "--exec-ids="}, "",
       "Error: --rule-ids and --exec-ids must have the same length (got 1 and 0)\n", {}},
      {{"result", "info", "--rule-ids=1", "--exec-ids=9"}, "/optimizer/rule/result/get/", "",
       {{"result_detail", R"([{"rule_id":"1","exec_id":"9"}])"}, {"lang", ""}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    if (!c.path.empty()) env.server().on(c.path, Reply::ok("{}"));
    std::vector<std::string> args = {"optimizer", "rule"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    if (!c.err.empty()) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, c.err);
      EXPECT_TRUE(env.server().requests().empty());
      continue;
    }
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(OptimizerRuleReads, HumanLayouts) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, out, err;
  };
  const std::string head = "7  r1  status=ON  created=2025-01-01 00:00:00\n";
  const std::string counts = "  apply_objects: 1  conditions: 2  actions: 0\n";
  const std::vector<Case> cases = {
      {{"info", "--rule-ids=7"}, "/optimizer/rule/get/", kRules,
       head + counts + "  last_run: success=1 no_change=4 fail=2  task_exec_id=E1\n", "page_info: 1/1 (total=1)\n"},
      {{"info", "--rule-ids=7"}, "/optimizer/rule/get/", R"({"rules":[],"page_info":{}})", "",
       "no rules returned (check rule_ids and advertiser_id)\n"},
      {{"list"}, "/optimizer/rule/list/", kRules,
       head + counts + "  last_run: success=1 no_change=4 fail=2  task_exec_id=E1\n", "page 1/1 (total=1, page_size=10)\n"},
      {{"list"}, "/optimizer/rule/list/", R"({"rules":[]})", "", "no rules matching filters\n"},
      {{"result", "list"}, "/optimizer/rule/result/list/", kRules,
       head + "  last_run: success=5 no_change=3 fail=0  task_exec_id=E2  exec=2025-01-02\n" + counts,
       "page 1/1 (total=1, page_size=10)\n"},
      {{"result", "list"}, "/optimizer/rule/result/list/", R"({"rules":[]})", "", "no rule executions found\n"},
      {{"result", "info", "--rule-ids=1", "--exec-ids=9"}, "/optimizer/rule/result/get/",
       R"({"result_details":[{"rule_id":"1","exec_id":"9","object_dimension":"AD","object_dimension_id":"5","object_name":"n",
          "status":"FAIL","error_msg":"boom","action_subject_type":"BID"},{"rule_id":"1","exec_id":"9","status":"SUCCESS","error_msg":"x"}]})",
       "rule=1  exec=9  AD/5  n  status=FAIL\n  error: boom\n  action: BID\nrule=1  exec=9  /    status=SUCCESS\n", ""},
      {{"result", "info", "--rule-ids=1", "--exec-ids=9"}, "/optimizer/rule/result/get/", "{}", "",
       "no result details returned (check rule_id/exec_id pairs)\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    std::vector<std::string> args = {"optimizer", "rule"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
  ApiEnv env;
  env.server().on("/optimizer/rule/list/", Reply::ok(R"({"rules":[{"last_check_result_summary":{"change_success":1.5}}]})"));
  auto r = env.run({"optimizer", "rule", "list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal number 1.5 into Go struct field", 0), 0u) << r.err;
}

}  // namespace QZ_TU
